#pragma once

#include "engine/SpriteFrame.h"

#include <array>

namespace quib {

class Resources;

/// A font in the BMFont text format, with one page. Lengths are design pixels.
struct BitmapFont {
    struct Glyph {
        SpriteFrame frame; ///< Without a name; empty for a blank.
        Vec2 offset{};     ///< Of the upper-left corner: right of the pen, below the line's top.
        float advance = 0;
    };

    /// Throws `std::runtime_error` for a text that is not a whole font.
    static BitmapFont parse(std::string_view text, Resources& resources);

    const Glyph& glyph(char character) const {
        return glyphs[static_cast<unsigned char>(character)];
    }

    float lineHeight = 0;
    std::array<Glyph, 256> glyphs{};
};

} // namespace quib
