#pragma once

#include "engine/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace quib {

class TrueTypeFont;

enum class TextAlignment { left, centre, right };

/// How much of the room that a line leaves lies on its left.
constexpr float shareOnTheLeft(TextAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// A white TrueType text, anchored at its centre and drawn sharp at whatever scale it is shown.
class TextLabel final : public Node {
public:
    struct Line {
        std::string text;
        Vec2 topLeft; ///< In the label's own units.
        float width;
    };

    /// `size` is in the label's own units. '\n' breaks a line.
    TextLabel(std::string_view text, std::string_view fontFile, float size,
              TextAlignment alignment = TextAlignment::centre);

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    /// Wraps the text to a box and sets it at the top. A height of 0 follows the text.
    void setBox(Vec2 box);

    TrueTypeFont& font() const { return m_font; }
    float fontSize() const { return m_size; }
    TextAlignment alignment() const { return m_alignment; }
    const std::vector<Line>& lines() const { return m_lines; }

private:
    void layOut();
    void paint(Painter& painter, const Transform& toSurface) const override;

    TrueTypeFont& m_font;
    float m_size;
    TextAlignment m_alignment;
    Vec2 m_box{0.0f};
    std::string m_text;
    std::vector<Line> m_lines;
};

} // namespace quib
