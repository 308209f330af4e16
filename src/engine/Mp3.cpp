/*
 * Walks an MP3 file from frame to frame, each header giving the way to the next, and reports a
 * chain that breaks before the end or a trailing tag.
 */
#include "engine/Mp3.h"

#include <array>

namespace quib {
namespace {

unsigned byteAt(std::string_view bytes, std::size_t index) {
    // Zero past the end lets the callers read the headers of cut-off input without checks.
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

/// Of the ID3v2 tag at the start, or 0.
std::size_t tagLength(std::string_view bytes) {
    constexpr std::size_t headerLength = 10;
    std::size_t length = 0;
    // Seven bits count in each of the four bytes: 00 00 02 01 is 2 * 128 + 1 = 257.
    for (std::size_t i = headerLength - 4; i < headerLength; ++i)
        length = length << 7 | byteAt(bytes, i);
    return bytes.starts_with("ID3") ? headerLength + length : 0;
}

/// Of the frame at the start, or 0.
std::size_t frameLength(std::string_view bytes) {
    // The zeros at both ends stand for indexes without a usable rate, and make the frame length 0.
    constexpr std::array<unsigned, 16> kilobits{0,   32,  40,  48,  56,  64,  80,  96,
                                                112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<unsigned, 4> hertz{44100, 48000, 32000, 0};
    constexpr unsigned samplesPerFrame = 1152;

    const unsigned rates = byteAt(bytes, 2);
    const unsigned bytesPerSecond = kilobits[rates >> 4] * 1000 / 8;
    const unsigned sampleRate = hertz[rates >> 2 & 3];
    const unsigned padding = rates >> 1 & 1;
    const bool synchronised = byteAt(bytes, 0) == 0xff && (byteAt(bytes, 1) & 0xfe) == 0xfa;
    if (!synchronised || bytesPerSecond == 0 || sampleRate == 0)
        return 0;
    // For 128 kilobits at 44100 Hz, 1152 * 16000 / 44100 gives 417, or 418 with padding.
    return samplesPerFrame * bytesPerSecond / sampleRate + padding;
}

} // namespace

bool isBrokenMp3(std::string_view fileBytes) {
    // Also keeps `remove_prefix` within the data.
    if (tagLength(fileBytes) > fileBytes.size())
        return true;
    fileBytes.remove_prefix(tagLength(fileBytes));
    if (frameLength(fileBytes) == 0)
        return false;
    while (!fileBytes.empty() && !fileBytes.starts_with("TAG")) {
        const std::size_t length = frameLength(fileBytes);
        if (length == 0 || length > fileBytes.size())
            return true;
        fileBytes.remove_prefix(length);
    }
    return false;
}

} // namespace quib
