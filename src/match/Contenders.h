#pragma once

#include "core/GameTypes.h"
#include "core/Sides.h"

#include <optional>
#include <span>

namespace quib {

class LevelSettings;

/// A side, or a team of neighbouring sides, with one stock of lives.
struct Contender {
    int id = 0;   ///< What the result calls it: the number of the team, or else of the side.
    int slot = 0; ///< Where its lives are displayed.
    int firstSide = 0;
    int lastSide = 0;
    bool isTeam = false;

    int startLives(const LevelSettings& settings) const;
    /// Below 0 where it has conceded more balls than it had lives.
    int livesLeft(const LevelSettings& settings, const PerSide<int>& conceded) const;
};

/// Those whose lives the game type counts, by slot. The first is player one's.
std::span<const Contender> contendersOf(gameType type);

/// The result of a free for all that the humans left to two or more autopilots.
inline constexpr int noWinner = -1;
/// The result of a match that player one, or player one's team, has won.
inline constexpr int playerOneWins = 0;

/// What decides a match.
struct Standing {
    PerSide<bool> out{};
    PerSide<bool> human{};
    bool goalReached = false; ///< The cubes are broken, or the survival time is over.
};

/// The id of the winner once the match is over. A lost match against nobody goes to the top side.
std::optional<int> decideWinner(gameType type, const Standing& standing);

} // namespace quib
