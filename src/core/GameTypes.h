#pragma once

namespace quib {

enum class gameMode { adventure, freeGames };

enum class gameType {
    breakoutCubes,
    duel,
    freeForAll,
    teamsMatch,    ///< Sides 0 and 1 against 2 and 3.
    oneAgainstAll, ///< Side 0 against the rest.
    survival,
};
inline constexpr int gameTypeCount = 6;

/// The adventure has this one world, whose levels count from 1.
inline constexpr int adventureWorld = 1;
inline constexpr int levelCount = 40;

} // namespace quib
