/*
 * Keeps rasterised lines of text in one texture and tells where each lies. A line asked for again
 * in the same font and size comes from the map; a new one is rasterised, given a place in the
 * current row and copied there. Places are not freed singly: when the rows run out, all are given
 * up together.
 */
#include "engine/TextAtlas.h"

#include "engine/QuadBatch.h"
#include "engine/TrueTypeFont.h"

#include <algorithm>
#include <utility>

namespace quib {
namespace {

constexpr int margin = 1;

/// Cut to what the atlas can hold.
Image withMargin(const Image& image) {
    const int width = std::min(image.width(), static_cast<int>(TextAtlas::size.x) - 2 * margin);
    const int height = std::min(image.height(), static_cast<int>(TextAtlas::size.y) - 2 * margin);
    Image padded(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y)
        std::copy_n(image.row(y), width, padded.row(y + margin) + margin);
    return padded;
}

} // namespace

TextAtlas::Entry TextAtlas::line(TrueTypeFont& font, const std::string& text, Vec2 fontSize,
                                 QuadBatch& batch) {
    const Style style(&font, fontSize.x, fontSize.y);
    if (const auto found = m_lines[style].find(text); found != m_lines[style].end())
        return found->second;

    if (m_texture.name == 0)
        m_texture.upload(Image(static_cast<int>(size.x), static_cast<int>(size.y)));
    const TrueTypeFont::Raster raster = font.rasterise(text, fontSize);
    const Image image = withMargin(raster.image);
    const Entry entry{allocate(image.size(), batch), raster.baseline + margin};
    m_texture.overwrite(static_cast<int>(entry.texels.origin.x),
                        static_cast<int>(entry.texels.origin.y), image);
    // The style is looked up afresh, because allocate may have cleared the whole map since the
    // search above.
    m_lines[style].emplace(text, entry);
    return entry;
}

Rect TextAtlas::allocate(Vec2 needed, QuadBatch& batch) {
    if (m_pen.x + needed.x > size.x)
        m_pen = {0, m_pen.y + std::exchange(m_rowHeight, 0)};
    if (m_pen.y + needed.y > size.y) {
        // Quads in the batch may still refer to the old texels, so they go out before their places
        // are handed to other lines.
        batch.flush();
        m_lines.clear();
        m_pen = {};
        m_rowHeight = 0;
    }
    const Rect place{m_pen, needed};
    m_pen.x += needed.x;
    m_rowHeight = std::max(m_rowHeight, needed.y);
    return place;
}

} // namespace quib
