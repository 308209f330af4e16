#pragma once

#include "engine/Texture.h"

#include <map>
#include <tuple>

namespace quib {

class QuadBatch;
class TrueTypeFont;

/// One texture for every TrueType line on the screen, so that texts share their draw calls.
/// Lines are laid in rows as they are asked for; when it is full it starts afresh.
class TextAtlas {
public:
    struct Entry {
        Rect texels;    ///< With a clear margin.
        float baseline; ///< Texels below the top.
    };

    static constexpr Vec2 size{2048, 1024};

    /// `fontSize` is in texels. Flushes `batch` before anything that it may hold is overwritten.
    Entry line(TrueTypeFont& font, const std::string& text, Vec2 fontSize, QuadBatch& batch);
    const Texture& texture() const { return m_texture; }

private:
    using Style = std::tuple<const TrueTypeFont*, float, float>; // a font and its size

    Rect allocate(Vec2 needed, QuadBatch& batch);

    Texture m_texture{size};
    std::map<Style, std::map<std::string, Entry>> m_lines;
    Vec2 m_pen{0.0f};
    float m_rowHeight = 0;
};

} // namespace quib
