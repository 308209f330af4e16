#pragma once

#include "engine/Engine.h"

#include <memory>
#include <optional>

namespace CLI {
class App;
}

namespace quib {

/// The options that the launcher and the playtest tool share: size, store and assets.
class CommandLine {
public:
    /// `options` holds the defaults, and takes what is parsed.
    CommandLine(const std::string& description, EngineOptions& options);
    ~CommandLine();

    void addFlag(const std::string& name, bool& value, const std::string& help);
    void addNumber(const std::string& name, long& value, const std::string& help);

    /// Gives the exit status if the program is to end: after help, or one line about a mistake.
    std::optional<int> parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> m_app;
    EngineOptions& m_options;
};

} // namespace quib
