#pragma once

#include "core/PaddlesSettings.h"
#include "support/MenuWalk.h"
#include "support/TemporaryFolder.h"

namespace quib {

/// From the loading screen to the after-game menu, with a bot for each human. Gives the match as it
/// stood when it was decided, and throws `std::runtime_error` if that never comes.
MatchReport playMatch(Playtest& game);

/// A store with every level open, coins for every paddle, and `paddle` bought and chosen. Gives
/// its path.
std::string writeVeteransStore(const TemporaryFolder& folder, int paddle = basicPaddle);

} // namespace quib
