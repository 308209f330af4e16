/*
 * Names the two font files, one bitmap and one TrueType.
 */
#pragma once

namespace quib {

inline constexpr const char* bitmapFont = "kmd.fnt";
inline constexpr const char* textFont = "stratumno1-regular.ttf";

} // namespace quib
