#pragma once

#include "engine/Node.h"

#include <string>
#include <string_view>

namespace quib {

struct BitmapFont;

/// A text in a bitmap font, anchored at its centre.
///
/// It has one child a character, blanks and line breaks included, tagged with its index and
/// anchored at its centre. Opacity and tint pass to the letters.
class BitmapLabel final : public Node {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);

    const std::string& text() const { return m_text; }
    /// Makes the letters anew: visible, at the font's own places, and running no action.
    void setText(std::string_view text);

    int letterCount() const { return static_cast<int>(children().size()); }
    Node& letter(int index) const { return *childByTag(index); }

    void setOpacity(float opacity) override;
    void setColor(Color color) override;

private:
    const BitmapFont& m_font;
    std::string m_text;
};

} // namespace quib
