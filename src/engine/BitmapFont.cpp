/*
 * Turns a BMFont text into glyphs, line by line. The common line gives the line height, the page
 * line the picture, and the char lines the glyphs cut from it. The order matters: the page must
 * come after common, whose height it scales, and before the characters. A text that is cut short
 * throws, while a page without a texture gives an empty font.
 */
#include "engine/BitmapFont.h"

#include "engine/Resources.h"
#include "engine/Text.h"

#include <stdexcept>

namespace quib {
namespace {

/// The value of `key=value` or `key="value"` in a line.
std::string_view field(std::string_view line, std::string_view key) {
    // The check for '=' keeps the key x from matching xoffset.
    for (std::string_view word : split(line, ' '))
        if (word.starts_with(key) && word.substr(key.size()).starts_with('='))
            return trim(word.substr(key.size() + 1), "\"\r");
    throw std::runtime_error("a line has no " + std::string(key));
}

float number(std::string_view line, std::string_view key) {
    if (const auto value = parseNumber<short>(field(line, key)))
        return *value;
    throw std::runtime_error("a line's " + std::string(key) + " is not a number");
}

BitmapFont::Glyph parseGlyph(std::string_view line, const SpriteFrame& page) {
    const Rect texels{{number(line, "x"), number(line, "y")},
                      {number(line, "width"), number(line, "height")}};
    // Texels for one design pixel: a page 512 texels wide and 256 design pixels in size gives 2,
    // and a glyph 30 texels wide becomes 15.
    const float density = page.texels.size.x / page.size.x;
    const Vec2 size = texels.size / density;
    return {{"", page.texture, texels, {{}, size}, size},
            Vec2(number(line, "xoffset"), number(line, "yoffset")) / density,
            number(line, "xadvance") / density};
}

} // namespace

BitmapFont BitmapFont::parse(std::string_view text, Resources& resources) {
    BitmapFont font;
    const SpriteFrame* page = nullptr;
    float glyphsLeft = 0;
    for (std::string_view line : split(text, '\n')) {
        if (line.starts_with("common ")) {
            font.lineHeight = number(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            page = &resources.picture(field(line, "file"));
            if (!page->texture)
                return {};
            font.lineHeight *= page->size.y / page->texels.size.y;
        } else if (line.starts_with("chars ")) {
            glyphsLeft = number(line, "count");
        } else if (line.starts_with("char ") && page) {
            // Ids outside the 256 glyphs still count, so a font with more characters passes the
            // check at the end.
            --glyphsLeft;
            if (const float id = number(line, "id"); id >= 0 && id < font.glyphs.size())
                font.glyphs[static_cast<std::size_t>(id)] = parseGlyph(line, *page);
        }
    }
    if (!page || font.lineHeight <= 0 || glyphsLeft > 0)
        throw std::runtime_error("not a whole bitmap font");
    return font;
}

} // namespace quib
