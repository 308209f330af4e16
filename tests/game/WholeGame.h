#pragma once

#include "support/MenuWalk.h"
#include "support/TemporaryFolder.h"

namespace quib {

/// From the loading screen to the after-game menu, with a bot for each human. Gives the match as it
/// stood when it was decided, and throws `std::runtime_error` if that never comes.
MatchReport playMatch(Playtest& game);

/// A store with every level open and coins for every paddle. Gives its path.
std::string writeVeteransStore(const TemporaryFolder& folder);

} // namespace quib
