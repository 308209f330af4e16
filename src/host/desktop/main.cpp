#include "engine/Text.h"
#include "host/CommandLine.h"
#include "host/desktop/DesktopLauncher.h"

#include <SDL.h>
#include <cstdlib>
#include <stdexcept>

namespace {

/// Empty, for a store in memory, where the user has no data folder.
std::string defaultStorePath() {
    char* folder = SDL_GetPrefPath("", "quibtosk");
    if (!folder) {
        quib::report("progress will not be saved", SDL_GetError());
        return {};
    }
    std::string path = std::string(folder) + "save.txt";
    SDL_free(folder);
    return path;
}

/// Left to itself, SDL falls back to a driver whose window nobody can see.
void chooseVideoDriver() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
}

} // namespace

int main(int argc, char** argv) {
    quib::EngineOptions options{.width = 1280, .height = 720};
    bool fullscreen = false;
    quib::CommandLine commandLine("Quib Tosk, an arcade game of paddles, balls and cannons.",
                                  options);
    commandLine.addFlag("--fullscreen", fullscreen, "Fill the screen");
    if (const std::optional<int> status = commandLine.parse(argc, argv))
        return *status;
    if (options.storePath.empty())
        options.storePath = defaultStorePath();

    int status = EXIT_SUCCESS;
    try {
        chooseVideoDriver();
        quib::DesktopLauncher(options, fullscreen).run();
    } catch (const std::runtime_error& error) {
        quib::report("cannot start", error.what());
        status = EXIT_FAILURE;
    }
    SDL_Quit();
    return status;
}
