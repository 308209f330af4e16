#include "engine/TrueTypeFont.h"

#include <SDL_ttf.h>
#include <cmath>
#include <stdexcept>

namespace quib {
namespace {

/// Play runs a little large: at this share of the size asked for, every text fits its plate.
constexpr float faceScale = 0.95f;

/// Lines are measured at this size, where rounding no longer matters.
constexpr int measuringSize = 512;
constexpr float perMeasuredTexel = faceScale / measuringSize;

/// SDL takes sizes in whole points, so the size is given as a resolution, in quarter texels.
constexpr int stepsPerTexel = 4;
constexpr int rasterPoints = 72 / stepsPerTexel;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face openFace(const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Face face(source ? TTF_OpenFontRW(source, 1, measuringSize) : nullptr, TTF_CloseFont);
    if (!face || !TTF_GlyphIsProvided(face.get(), 'A'))
        throw std::runtime_error("not a TrueType font");
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return face;
}

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

} // namespace

struct TrueTypeFont::Faces {
    explicit Faces(std::string fileBytes) : bytes(std::move(fileBytes)) {}

    Library library;
    std::string bytes; // the faces read them for as long as they are open
    Face measuring = openFace(bytes);
    Face rastering = openFace(bytes);
};

TrueTypeFont::TrueTypeFont() = default;

TrueTypeFont::TrueTypeFont(std::string fileBytes)
    : m_faces(std::make_unique<Faces>(std::move(fileBytes))),
      m_lineHeight(static_cast<float>(TTF_FontHeight(m_faces->measuring.get())) * perMeasuredTexel),
      m_ascent(static_cast<float>(TTF_FontAscent(m_faces->measuring.get())) * perMeasuredTexel) {}

TrueTypeFont::~TrueTypeFont() = default;

float TrueTypeFont::width(const std::string& line) const {
    int texels = 0;
    if (m_faces && !line.empty())
        TTF_SizeUTF8(m_faces->measuring.get(), line.c_str(), &texels, nullptr);
    return static_cast<float>(texels) * perMeasuredTexel;
}

TrueTypeFont::Raster TrueTypeFont::rasterise(const std::string& line, Vec2 size) {
    if (!m_faces)
        return {};
    const auto resolution = [](float texels) {
        return static_cast<unsigned>(std::lround(texels * faceScale * stepsPerTexel));
    };
    TTF_Font* face = m_faces->rastering.get();
    TTF_SetFontSizeDPI(face, rasterPoints, resolution(size.x), resolution(size.y));
    return {Image::adopt(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255})),
            static_cast<float>(TTF_FontAscent(face))};
}

} // namespace quib
