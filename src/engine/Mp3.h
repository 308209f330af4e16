#pragma once

#include <string_view>

namespace quib {

/// Whether the frames of an MPEG-1 layer III file break off before its end. Any other kind of
/// file is not judged.
///
/// The decoder would cope, but it writes a complaint to standard error for every bad frame.
bool isBrokenMp3(std::string_view fileBytes);

} // namespace quib
