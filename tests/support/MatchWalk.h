#pragma once

#include "support/Watching.h"

// Ways from state to state of a match, whether the menus or a `MatchStage` began it. Each throws
// `std::runtime_error` if what it waits for does not come.

namespace quib {

/// `beforeGame` also while no match has finished loading.
matchState currentMatchState();
/// Returns the seconds that took.
float waitForState(Playtest& game, matchState wanted, float limit = defaultWaitLimit);
/// Until the loading screen asks for its tap. Returns the seconds that took.
float waitForMatch(Playtest& game);

/// From the loading screen through the countdown: to the tutorial, or the first frame of play.
void passCountdown(Playtest& game);
/// The same, and through the tutorial if it comes.
void beginPlay(Playtest& game);

} // namespace quib
