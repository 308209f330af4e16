#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace quib {

/// Texels in memory: rows from the top, without gaps, with premultiplied alpha.
class Image {
public:
    struct Texel {
        std::uint8_t r, g, b, a;
    };

    /// An image without texels.
    Image() = default;
    /// Clear.
    Image(int width, int height);

    // These throw `std::runtime_error`.
    /// A PNG or JPEG file.
    static Image decode(std::string_view fileBytes);
    /// The size of what `decode` would give. It reads only the header.
    static Vec2 measure(std::string_view fileBytes);
    /// Only for opaque images, since the file would need straight alpha.
    void savePng(const std::string& path) const;

    /// Takes over a surface with straight alpha. Null gives an image without texels.
    static Image adopt(SDL_Surface* surface);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Vec2 size() const { return {m_width, m_height}; }
    Texel* row(int y) { return m_texels + static_cast<std::ptrdiff_t>(y) * m_width; }
    const Texel* row(int y) const { return m_texels + static_cast<std::ptrdiff_t>(y) * m_width; }

private:
    struct Freer {
        void operator()(SDL_Surface* surface) const;
    };

    std::unique_ptr<SDL_Surface, Freer> m_surface;
    Texel* m_texels = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace quib
