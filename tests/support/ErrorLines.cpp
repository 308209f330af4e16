/*
 * Captures standard error through GoogleTest and splits it into lines; the flag lets the capture
 * end only once, although the destructor calls take too.
 */
#include "support/ErrorLines.h"

#include <gtest/gtest.h>
#include <sstream>
#include <utility>

namespace quib {

ErrorLines::ErrorLines() {
    testing::internal::CaptureStderr();
}

std::vector<std::string> ErrorLines::take() {
    std::istringstream text(
        std::exchange(m_capturing, false) ? testing::internal::GetCapturedStderr() : "");
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

} // namespace quib
