/*
 * Moves a match on by polling its state and tapping the middle of the surface where it waits for a
 * tap. Each step starts from the state that the one before has waited for.
 */
#include "support/MatchWalk.h"

namespace quib {
namespace {

void tapMiddle(Playtest& game) {
    game.tap(game.surfaceSize() / 2.0f);
}

} // namespace

matchState currentMatchState() {
    const HelloWorld* match = HelloWorld::current();
    return match ? match->state() : matchState::beforeGame;
}

float waitForState(Playtest& game, matchState wanted, float limit) {
    return waitUntil(
        game, [wanted] { return currentMatchState() == wanted; }, limit);
}

float waitForMatch(Playtest& game) {
    return waitUntil(
        game, [] { return HelloWorld::current() && HelloWorld::current()->isStartAllowed(); });
}

void passCountdown(Playtest& game) {
    waitForMatch(game);
    tapMiddle(game);
    waitUntil(game, [] {
        return currentMatchState() == matchState::tutorial ||
               currentMatchState() == matchState::playing;
    });
}

void beginPlay(Playtest& game) {
    // A match that already shows its tutorial has the countdown behind it, so only the closing tap
    // is due.
    if (currentMatchState() != matchState::tutorial)
        passCountdown(game);
    if (currentMatchState() == matchState::tutorial)
        tapMiddle(game);
    waitForState(game, matchState::playing);
}

} // namespace quib
