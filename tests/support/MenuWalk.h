#pragma once

#include "support/MatchWalk.h"

// Ways through the menus, by touches alone and on a surface of any size. Each returns once the
// game takes input again, and throws `std::runtime_error` if it does not find what it expects.

namespace quib {

/// Waits out a screen change, or a carousel's scroll.
void settle(Playtest& game);
/// Taps a picture or a text, and settles.
void press(Playtest& game, std::string_view nameOrText);

/// From the launch to the first screen.
void waitOutLogo(Playtest& game);

// These start from the first screen, or from either screen that starts a match.
void openAdventure(Playtest& game);
void openFreeGames(Playtest& game);
/// Brings a level's card to the centre. Level 41 is the announcement.
void centreLevel(Playtest& game, int level);
/// `secondSide` is player two's.
void setUpFreeGame(Playtest& game, gameType type, int secondSide = noSide);

/// Presses START, and waits for the match.
void startMatch(Playtest& game);
void startAdventureLevel(Playtest& game, int level);
void startFreeGame(Playtest& game, gameType type, int secondSide = noSide);

/// From play, the pause menu or the after-game menu, back to the main menu.
void leaveMatch(Playtest& game);

} // namespace quib
