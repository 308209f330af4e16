/*
 * Walks through the menus by tapping sprites, texts and fixed points, and judges where it is by
 * what the scene shows. A walk opens a screen, makes its choices there and taps START, then waits
 * until the match has loaded. Most taps are followed by a pause for the animation, so that the
 * next look finds the screen at rest. Choices that the menu may refuse are checked afterwards and
 * throw.
 */
#include "support/MenuWalk.h"

#include "ui/UiLayout.h"

#include <cmath>
#include <stdexcept>

namespace quib {
namespace {

constexpr float settlingTime = 0.65f; // seconds, by when the glow has faded too

// Design pixels.
constexpr Vec2 centredCard{484, 311};
constexpr Vec2 toNextCard{232, 0};
constexpr PerSide<Vec2> sideButtons{{{488, 249}, {719, 356}, {488, 457}, {266, 356}}};

// The announcement card comes after the last level, so it counts as one level more.
constexpr int announcementLevel = levelCount + 1;
// Indexed by the value of gameType, so the order must follow that enumeration.
constexpr std::array<std::string_view, gameTypeCount> typeTitles{
    "BREAKOUT CUBES", "DUEL", "FREE FOR ALL", "TEAMS MATCH", "ONE AGAINST ALL", "SURVIVAL"};

// Does nothing if the screen is already open. Otherwise it goes back by one screen at most, when
// the button is not in sight.
void openScreen(Playtest& game, std::string_view heading, std::string_view button) {
    if (game.shows(heading))
        return;
    if (!game.shows(button))
        press(game, "backButton.png");
    press(game, button);
}

/// The level whose card is in the centre.
int centredLevel(Playtest& game) {
    constexpr std::string_view prefix = "LEVEL_";
    int level = 0;
    for (const SceneItem& item : game.scene()) { // the centred card is drawn last
        // The text LEVEL_12 yields 12. Later cards overwrite earlier ones, and without any card
        // the result is 0.
        if (item.text.starts_with(prefix))
            level = std::stoi(item.text.substr(prefix.size()));
        else if (item.name == "newLevelsPromo.png")
            level = announcementLevel;
    }
    return level;
}

} // namespace

void settle(Playtest& game) {
    game.wait(settlingTime);
}

void press(Playtest& game, std::string_view nameOrText) {
    game.tap(nameOrText);
    settle(game);
}

void waitOutLogo(Playtest& game) {
    waitUntil(game, [&] { return game.shows("advButton.png"); });
    settle(game);
}

void openAdventure(Playtest& game) {
    openScreen(game, "ADVENTURE", "advButton.png");
}

void openFreeGames(Playtest& game) {
    openScreen(game, "FREE GAME", "fgButton.png");
}

void centreLevel(Playtest& game, int level) {
    openAdventure(game);
    const int steps = level - centredLevel(game);
    const Vec2 neighbour = steps > 0 ? centredCard + toNextCard : centredCard - toNextCard;
    // From level 5 to 7 the right neighbour is tapped twice; from 7 to 5 the left one is. Each tap
    // must settle before the next, as the cards move.
    for (int step = 0; step < std::abs(steps); ++step) {
        game.tap(UiLayout().point(neighbour));
        settle(game);
    }
    if (centredLevel(game) != level)
        throw std::runtime_error("cannot reach level " + std::to_string(level));
}

void setUpFreeGame(Playtest& game, gameType type, int secondSide) {
    constexpr std::string_view secondPlayer = "mMenuFreeGamesCntrPlayer2.png";

    openFreeGames(game);
    for (int step = 0; !game.shows(typeTitles[static_cast<std::size_t>(type)]); ++step) {
        // After as many taps as there are types, the selection has had its chance to come round,
        // so the search ends.
        if (step == gameTypeCount)
            throw std::runtime_error("the game type is not offered");
        game.tap("mMenuFreeGamesTypeRight.png");
    }
    // A second player left from an earlier setup is removed first, so that both paths below start
    // without one.
    if (game.shows(secondPlayer))
        game.tap(secondPlayer);
    if (secondSide == noSide)
        return;
    game.tap(UiLayout().point(sideButtons[secondSide]));
    if (!game.shows(secondPlayer))
        throw std::runtime_error("side " + std::to_string(secondSide) + " is not offered");
}

void startMatch(Playtest& game) {
    game.tap("START");
    waitForMatch(game);
}

void startAdventureLevel(Playtest& game, int level) {
    centreLevel(game, level);
    startMatch(game);
}

void startFreeGame(Playtest& game, gameType type, int secondSide) {
    setUpFreeGame(game, type, secondSide);
    startMatch(game);
}

void leaveMatch(Playtest& game) {
    constexpr std::string_view pauseButton = "pauseButton.png";

    if (currentMatchState() == matchState::playing) {
        // The pause button may appear later than the state of play, so it is waited for.
        waitUntil(game, [&] { return game.shows(pauseButton); });
        game.tap(pauseButton);
    }
    settle(game);
    press(game, "backButton.png");
    // The question comes only in some states, so the answer is optional; what counts is that no
    // match is left.
    if (game.shows("YES"))
        press(game, "YES");
    if (game.match())
        throw std::runtime_error("the match cannot be left");
}

} // namespace quib
