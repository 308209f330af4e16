/*
 * Turns PNG and JPEG bytes into tightly packed RGBA texels with premultiplied alpha, reads a
 * picture's size from its header, and writes PNG files. `decode` and `measure` both check the
 * first and last bytes before they read further, and `decode` also checks the PNG chunks before
 * SDL_image sees them. New and decoded surfaces alike go through `adopt`, which settles the layout
 * and the alpha, so that rows can be indexed directly.
 */
#include "engine/Image.h"

#include <SDL_image.h>
#include <array>
#include <span>
#include <stdexcept>

namespace quib {
namespace {

using namespace std::string_view_literals;

constexpr auto pngStart = "\x89PNG\r\n\x1a\n"sv;
constexpr auto pngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr auto jpegStart = "\xff\xd8"sv;
constexpr auto jpegEnd = "\xff\xd9"sv;
// The width stands here, after the signature and the first chunk's length and type (8 + 4 + 4),
// and the height four bytes on.
constexpr std::size_t pngSizeOffset = 16;
constexpr std::size_t pngChunkFrame = 12; // length, type and checksum
constexpr float largestSide = 4096;

void require(bool condition, const char* reason) {
    if (!condition)
        throw std::runtime_error(reason);
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Takes at most four bytes, and fewer if the input ends: 01 02 gives 258, which is how
    // `jpegSize` reads its words.
    for (const unsigned char byte : bytes.substr(0, 4))
        value = value << 8 | byte;
    return value;
}

std::uint32_t crc32(std::string_view bytes) {
    static constexpr auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t byte = 0; byte < entries.size(); ++byte) {
            entries[byte] = byte;
            for (int bit = 0; bit < 8; ++bit)
                entries[byte] = entries[byte] >> 1 ^ (entries[byte] & 1 ? 0xedb88320 : 0);
        }
        return entries;
    }();
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes)
        crc = table[(crc ^ byte) & 0xff] ^ crc >> 8;
    return ~crc;
}

/// The decoder would notice too, but it writes complaints of its own to standard error.
void checkPngChunks(std::string_view bytes) {
    for (bytes.remove_prefix(pngStart.size()); !bytes.empty();) {
        const std::size_t length = bigEndian(bytes);
        // The size is tested first, since `substr` throws an exception of its own beyond the end.
        // The checksum covers type and data, not the length field.
        require(bytes.size() >= length + pngChunkFrame &&
                    crc32(bytes.substr(4, length + 4)) == bigEndian(bytes.substr(length + 8)),
                "the picture is damaged");
        bytes.remove_prefix(length + pngChunkFrame);
    }
}

void checkEnds(std::string_view bytes) {
    const bool isPng = bytes.starts_with(pngStart);
    require(isPng || bytes.starts_with(jpegStart), "not a PNG or JPEG picture");
    // More than 32 bytes also keeps the reads of `pngSize`, at 16 to 23, inside the data.
    require(bytes.size() > 2 * pngSizeOffset && bytes.ends_with(isPng ? pngEnd : jpegEnd),
            "the picture is cut short");
}

Vec2 pngSize(std::string_view bytes) {
    return {bigEndian(bytes.substr(pngSizeOffset)), bigEndian(bytes.substr(pngSizeOffset + 4))};
}

/// Walks the segments, each a marker and a length, to the one that starts the frame.
Vec2 jpegSize(std::string_view bytes) {
    constexpr std::uint32_t baselineFrame = 0xffc0;
    constexpr std::uint32_t progressiveFrame = 0xffc2;
    constexpr std::size_t heightOffset = 5;
    constexpr std::size_t widthOffset = 7;

    const auto word = [&](std::size_t offset) { return bigEndian(bytes.substr(offset, 2)); };
    // A segment's length counts its own two bytes but not the marker's: from 2, a length of 16
    // leads to 20. Even a length of 0 moves on by 2, so the loop ends.
    for (std::size_t at = jpegStart.size(); at + widthOffset < bytes.size(); at += 2 + word(at + 2))
        if (word(at) >= baselineFrame && word(at) <= progressiveFrame)
            return {word(at + widthOffset), word(at + heightOffset)};
    throw std::runtime_error("the picture is damaged");
}

void premultiply(std::span<Image::Texel> texels) {
    for (Image::Texel& texel : texels) {
        if (texel.a == 255)
            continue;
        // Adding 127 rounds to the nearest: 100 at alpha 127 is 12700 / 255 = 49.8 and becomes 50.
        const auto scaled = [&](int value) {
            return static_cast<std::uint8_t>((value * texel.a + 127) / 255);
        };
        texel = {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
    }
}

} // namespace

void Image::Freer::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Image::Image(int width, int height)
    : Image(adopt(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32))) {}

Image Image::decode(std::string_view fileBytes) {
    checkEnds(fileBytes);
    if (fileBytes.starts_with(pngStart))
        checkPngChunks(fileBytes);
    // The stream only borrows the bytes, and the final 1 has SDL_image close it, on failure too.
    Image image = adopt(
        IMG_Load_RW(SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size())), 1));
    require(image.m_texels != nullptr, "the picture is damaged");
    return image;
}

Vec2 Image::measure(std::string_view fileBytes) {
    checkEnds(fileBytes);
    const Vec2 size = fileBytes.starts_with(pngStart) ? pngSize(fileBytes) : jpegSize(fileBytes);
    // Borders count, so 1 and 4096 pass while 0 and 4097 throw.
    require(Rect{Vec2(1), Vec2(largestSide - 1)}.contains(size),
            "the picture's sides are not from 1 to 4096");
    return size;
}

void Image::savePng(const std::string& path) const {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error(SDL_GetError());
    // The 0 keeps the file open, so that closing it can be checked. The close stands first in the
    // test below and so also runs after a failed encoding.
    const bool encoded = IMG_SavePNG_RW(m_surface.get(), file, 0) == 0;
    // The encoder overlooks writes that fail: a full disk shows only when the file is closed.
    if (SDL_RWclose(file) != 0 || !encoded)
        throw std::runtime_error(SDL_GetError());
}

Image Image::adopt(SDL_Surface* surface) {
    Image image;
    image.m_surface.reset(surface);
    // Gaps at the row ends would break `row`, so a surface with them is converted too. The old
    // surface lives until the conversion has returned.
    if (surface &&
        (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4))
        image.m_surface.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!image.m_surface)
        return image;

    image.m_texels = static_cast<Texel*>(image.m_surface->pixels);
    image.m_width = image.m_surface->w;
    image.m_height = image.m_surface->h;
    premultiply({image.row(0), image.row(image.m_height)});
    return image;
}

} // namespace quib
