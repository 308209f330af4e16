/*
 * Builds the parser for the shared options and writes what it reads straight into the caller's
 * EngineOptions and variables, which must therefore outlive the parsing. A program adds its own
 * flags and numbers first and then calls parse, which gives nothing if the program is to go on.
 */
#include "host/CommandLine.h"

#include "engine/Assets.h"
#include "engine/Text.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <filesystem>

namespace quib {
namespace {

constexpr int smallestSide = 320;
constexpr int largestSide = 4096;
constexpr int usageStatus = 2;

void parseSize(const std::string& text, EngineOptions& options) {
    const std::vector<std::string_view> sides = split(text, 'x');
    // Without exactly two parts each side counts as 0, as does a side that does not parse, and 0
    // fails the range: 1280x720 passes, while 1280, 1280x and 1280x720x2 do not.
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? parseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels < smallestSide || pixels > largestSide)
            throw CLI::ValidationError("--size " + text +
                                       " is not WxH with both sides from 320 to 4096");
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

} // namespace

CommandLine::CommandLine(const std::string& description, EngineOptions& options)
    : m_app(std::make_unique<CLI::App>(description)), m_options(options) {
    const std::string defaultSize =
        std::to_string(options.width) + 'x' + std::to_string(options.height);
    m_app->set_version_flag("--version", "Quib Tosk " QUIB_VERSION);
    m_app
        ->add_option_function<std::string>(
            "--size", [&options](const std::string& text) { parseSize(text, options); },
            "The surface, in pixels (" + defaultSize + ")")
        ->type_name("WxH");
    m_app->add_option("--save", options.storePath, "Where settings and progress are kept")
        ->type_name("FILE");
    m_app->add_option("--assets", options.assetFolder, "Where the pictures and sounds are")
        ->type_name("DIR");
    // This replaces whatever folder the caller's options held; --assets can still change it, as
    // parsing comes later.
    options.assetFolder = Assets::defaultFolder();
}

CommandLine::~CommandLine() = default;

void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    m_app->add_flag(name, value, help);
}

void CommandLine::addNumber(const std::string& name, long& value, const std::string& help) {
    m_app->add_option(name, value, help)->type_name("N");
}

std::optional<int> CommandLine::parse(int argc, char** argv) {
    try {
        m_app->parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success is itself a ParseError, so it has to be caught first, or help and version
        // would be reported as mistakes.
        return m_app->exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        report("wrong options (see --help)", error.what());
        return usageStatus;
    }
    // With the error code, a folder that cannot be examined does not throw but counts as absent.
    if (std::error_code ignored; !std::filesystem::is_directory(m_options.assetFolder, ignored)) {
        report(m_options.assetFolder, "there is no such asset folder");
        return usageStatus;
    }
    return std::nullopt;
}

} // namespace quib
