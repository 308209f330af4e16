#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace quib {

/// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

std::string_view trim(std::string_view text, std::string_view characters = " \t\r\n");

/// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

/// Writes the one line on standard error that a failure gets.
void report(std::string_view subject, std::string_view reason);

} // namespace quib
