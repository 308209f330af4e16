#pragma once

#include <string>
#include <string_view>

namespace quib {

// Both throw `std::system_error`.

std::string readFile(const std::string& path);

/// Writes a temporary file, checks it, syncs it and renames it: a process that is killed at any
/// moment leaves the old contents or the new, whole.
void replaceFile(const std::string& path, std::string_view contents);

} // namespace quib
