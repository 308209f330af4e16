/*
 * Cuts and trims text without copying it, and writes failures to standard error. The pieces are
 * views into the caller's characters, so they last only as long as those do.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace quib {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text, std::string_view characters) {
    // Text of nothing but blanks gives npos, which min turns into the whole length; the text is
    // then empty, and npos + 1 below wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

void report(std::string_view subject, std::string_view reason) {
    std::string line = "quibtosk: " + std::string(subject) + ": " + std::string(reason);
    // Either may quote a damaged file.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace quib
