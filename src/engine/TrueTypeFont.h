#pragma once

#include "engine/Image.h"

#include <memory>
#include <string>

namespace quib {

/// Measures and rasterises lines of a TrueType face. Measures are fractions of the font size.
class TrueTypeFont {
public:
    struct Raster {
        Image image;    ///< White.
        float baseline; ///< Texels below the top.
    };

    /// The stand-in for a font that cannot be loaded: it measures and draws nothing.
    TrueTypeFont();
    /// Throws `std::runtime_error` for bytes that are not a font.
    explicit TrueTypeFont(std::string fileBytes);
    ~TrueTypeFont();

    float lineHeight() const { return m_lineHeight; }
    float ascent() const { return m_ascent; }
    float width(const std::string& line) const;
    /// `size` is in texels, for each axis.
    Raster rasterise(const std::string& line, Vec2 size);

private:
    struct Faces;

    std::unique_ptr<Faces> m_faces;
    float m_lineHeight = 0;
    float m_ascent = 0;
};

} // namespace quib
