#pragma once

#include "engine/Button.h"

namespace quib {

class TextLabel;

/// A button with a word on it, at the size that all such buttons have.
class CaptionButton final : public Button {
public:
    enum class Style { positive, negative, wide };

    /// The places of the two answers below a question, and of a single one, in design pixels.
    static constexpr Vec2 leftAnswer{375, 113};
    static constexpr Vec2 onlyAnswer{480, 113};
    static constexpr Vec2 rightAnswer{585, 113};

    /// `place` is the button's centre in design pixels.
    CaptionButton(Style style, std::string_view caption, Vec2 place, std::function<void()> onClick);

    void setCaption(std::string_view caption);
    void setPlace(Vec2 place);

private:
    std::vector<TextLabel*> m_captions; // one on each picture
};

} // namespace quib
