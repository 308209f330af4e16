#pragma once

#include <string>
#include <string_view>

namespace quib {

class Playtest;

/// Carries out one line of the playtest tool's input, and gives its line of JSON.
std::string answer(Playtest& game, std::string_view line);

} // namespace quib
