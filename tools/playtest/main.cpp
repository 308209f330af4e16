/*
 * Builds one game from the command line, then answers commands from standard input until it ends.
 */
#include "host/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

#include <iostream>

int main(int argc, char** argv) {
    quib::EngineOptions options;
    long seed = quib::Playtest::defaultSeed;
    quib::CommandLine commandLine(
        "Runs Quib Tosk without a display: one command a line in, one line of JSON out.", options);
    commandLine.addNumber("--seed", seed, "Replaces the clock's random seed (1)");
    if (const std::optional<int> status = commandLine.parse(argc, argv))
        return *status;

    quib::Playtest game(options, seed);
    // The game outlives each line, so commands build on one another; std::endl flushes every
    // answer before the next read.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << quib::answer(game, line) << std::endl;
}
