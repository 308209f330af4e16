#pragma once

#include <string>
#include <vector>

namespace quib {

/// Catches what is written to standard error, from its construction until `take`.
class ErrorLines {
public:
    ErrorLines();
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    ~ErrorLines() { take(); }

    std::vector<std::string> take();

private:
    bool m_capturing = true;
};

} // namespace quib
