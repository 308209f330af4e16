#pragma once

#include <string>
#include <string_view>

namespace quib {

// Both throw `std::system_error`.

std::string readFile(const std::string& path);

/// Writes a temporary file of its own, checks it, syncs it, renames it and syncs the folder: a
/// process that is killed at any moment leaves the old contents or the new, whole, and of two
/// processes that replace one file at once the last leaves its own, whole.
void replaceFile(const std::string& path, std::string_view contents);

} // namespace quib
