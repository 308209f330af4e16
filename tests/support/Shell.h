#pragma once

#include <string>
#include <vector>

namespace quib {

struct ShellResult {
    int status; ///< The exit status, or 128 and the signal.
    std::vector<std::string> output;
    std::vector<std::string> errors;
};

/// Where the game's programs are.
std::string programFolder();

/// Runs a shell command to its end, with the game's programs on the path.
ShellResult runShell(const std::string& command, const std::string& input = "");

} // namespace quib
