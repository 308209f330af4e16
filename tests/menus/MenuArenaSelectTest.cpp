/*
 * Tests the screen for free games: the round of game types, the second human's place and paddle,
 * the start of a match and the small animated previews. The offers table is the common reference,
 * giving for each type its title, the name reported to the host and the sides a second human may
 * take. Matches are really started and left again, so the tests also show that the choice survives
 * the trip and that the menu takes input again afterwards.
 */
#include "MenuTest.h"
#include "engine/ProgressTimer.h"
#include "menus/GameTypePreview.h"

namespace quib {
namespace {

constexpr const char* nextType = "mMenuFreeGamesTypeRight.png";
constexpr const char* previousType = "mMenuFreeGamesTypeLeft.png";
constexpr const char* autopilot = "mMenuFreeGamesCntrAI.png";
constexpr const char* secondHuman = "mMenuFreeGamesCntrPlayer2.png";
// The places of the buttons for the right and left side. They are fixed because the picture on
// them changes between autopilot and second human, so a name would not always find the same one.
constexpr Vec2 rightButton{719, 356};
constexpr Vec2 leftButton{266, 356};

struct Offer {
    gameType type;
    const char* title;
    const char* reportedAs;
    // Empty where the type is for one player alone. The bottom, side 0, never appears, as it
    // belongs to the first player.
    std::vector<int> secondSides;
};

/// In the order of the right arrow, from the type that the screen opens on.
const Offer offers[] = {
    {gameType::freeForAll, "FREE FOR ALL", "freeForAll", {1, 2, 3}},
    {gameType::teamsMatch, "TEAMS MATCH", "teamsDeathMatch", {1, 2, 3}},
    {gameType::oneAgainstAll, "ONE AGAINST ALL", "oneAgainstAll", {1, 2, 3}},
    {gameType::breakoutCubes, "BREAKOUT CUBES", "arkanoid", {}},
    {gameType::survival, "SURVIVAL", "survival", {}},
    {gameType::duel, "DUEL", "duel", {2}},
};

void expectMatch(Playtest& game, gameType type, int secondSide) {
    EXPECT_EQ(game.match().value().type, type);
    EXPECT_EQ(gameState().isSplitScreen(), secondSide != noSide);
    // The split screen and the sides under human control are stored separately, so both are
    // compared, and the sides one by one.
    for (int side = 0; side < sideCount; ++side)
        EXPECT_EQ(gameState().isPaddleControlledByPlayer(side),
                  side == bottomSide || side == secondSide);
}

TEST(MenuArenaSelect, startsEveryTypeAloneAndWithASecondHumanOnEachSideItOffers) {
    Menus game;
    for (const Offer& offer : offers) {
        std::vector<int> sides = offer.secondSides;
        // Being alone comes last, so for types with a second human it also shows that the split
        // screen of the round before is gone.
        sides.push_back(noSide);
        for (const int side : sides) {
            SCOPED_TRACE(std::string(offer.title) + ", side " + std::to_string(side));
            setUpFreeGame(game, offer.type, side);
            game.events();
            startMatch(game);
            const std::vector<std::string> calls = hostCalls(game);
            EXPECT_EQ(calls.at(0), "setCurrentScreen gs_freeGames");
            EXPECT_EQ(calls.at(1), std::string("setCurrentFreeGamesStartConfig freeGames_") +
                                       offer.reportedAs + (side == noSide ? "_Single" : "_Split"));
            expectMatch(game, offer.type, side);

            beginPlay(game);
            leaveMatch(game);
            EXPECT_TRUE(game.shows(offer.title));
            // The screen has to come back with the same type and the same second human as before
            // the match.
            EXPECT_EQ(game.shows(secondHuman), side != noSide);
            EXPECT_THAT(game.events().missing, IsEmpty());
        }
    }
}

TEST(MenuArenaSelect, arrowsGoRoundTheTypesAndDropTheSecondHuman) {
    Menus game;
    openFreeGames(game);
    for (const Offer& offer : offers) {
        EXPECT_TRUE(game.shows(offer.title));
        // Autopilot buttons stand only on sides that a human may take over: one for a duel, three
        // for free for all, none for survival.
        EXPECT_EQ(countShown(game, autopilot), std::ssize(offer.secondSides)) << offer.title;
        EXPECT_FALSE(gameState().isSplitScreen());
        // Adds a second human just before the arrow is pressed. The next round's check of the
        // split screen fails if the arrow keeps them.
        if (!offer.secondSides.empty())
            game.tap(autopilot);
        game.tap(nextType);
    }
    // The right arrow has come full circle to the first type, so the left arrow starts with the
    // last, index 5, and ends on index 0.
    for (int index = gameTypeCount - 1; index >= 0; --index) {
        game.tap(previousType);
        EXPECT_EQ(gameState().getCurrentGameType(), offers[index].type);
    }
}

TEST(MenuArenaSelect, theSecondHumanMovesBetweenSidesAndHasAPaddleOfTheirOwn) {
    Menus game;
    // SELECT on a locked paddle would ask for coins first.
    gameState().unlockShip(1);
    openFreeGames(game);
    game.tap(rightButton);
    game.tap(leftButton);
    // The second tap moves the one second human from right to left and does not add another.
    EXPECT_EQ(countShown(game, secondHuman), 1);
    EXPECT_TRUE(game.shows("menuPaddleName0.png"));

    game.events();
    press(game, "menuPaddleFrame1.png");
    EXPECT_THAT(hostCalls(game),
                ElementsAre("setCurrentUiInteraction ui_paddleTwoPressed", bannerAside));
    press(game, "IMPULSE PADDLE");
    press(game, "SELECT");
    EXPECT_EQ(gameState().getPlayerShip(playerOne), 0);
    EXPECT_EQ(gameState().getPlayerShip(playerTwo), 1);
    EXPECT_EQ(game.placeOf(secondHuman), leftButton);

    game.events();
    game.tap("mMenuFreeGamesCntrPlayer.png"); // the first player's side is theirs for good
    EXPECT_THAT(game.events().sounds, IsEmpty());
    EXPECT_EQ(gameState().getPlayerControlledSide(playerTwo), leftSide);

    // A tap on the side they already hold sends the second human away, and their paddle button
    // goes too.
    game.tap(leftButton);
    EXPECT_FALSE(gameState().isSplitScreen());
    EXPECT_FALSE(game.shows("menuPaddleFrame1.png"));
    EXPECT_FALSE(game.shows("menuPaddleName0.png"));
}

TEST(MenuArenaSelect, takesNoInputFromTheMomentThatStartIsPressed) {
    Menus game;
    setUpFreeGame(game, gameType::teamsMatch, rightSide);
    std::vector<Vec2> buttons{leftButton};
    // The places are looked up while the buttons can still be found, because the loop goes on
    // touching them during the change to the match.
    for (const char* name : {nextType, "START", "musicBase.png", "soundOn.png", "backButton.png",
                             "cntSmallInfo.png", "menuPaddleFrame0.png"})
        buttons.push_back(game.placeOf(name));
    const Scene* menu = &runningScene();
    game.events();

    game.flick(game.placeOf("START"));
    // No frame passes between START and this tap. If it counted, the second human would move from
    // the right side to the left, which expectMatch would notice.
    game.flick(leftButton);
    game.frames(1);
    while (&runningScene() == menu) {
        for (const Vec2 button : buttons)
            game.flick(button);
        game.key(Key::back);
        game.frames(1);
    }
    EXPECT_THAT(game.events().sounds, ElementsAre(startClick));
    waitForMatch(game);
    expectMatch(game, gameType::teamsMatch, rightSide);

    beginPlay(game);
    leaveMatch(game);
    // The menu is kept during the match and returns as the same scene, so its lock on input has to
    // be lifted again.
    EXPECT_EQ(&runningScene(), menu);
    game.tap("musicBase.png");
    EXPECT_FALSE(gameState().isMusicOn());
}

TEST(MenuArenaSelect, staysUsableAfterAStartThatCameTooEarly) {
    Menus game;
    game.tap("fgButton.png");
    // The screen is still coming in, so this START is dropped. It must not leave the input locked
    // for good.
    press(game, "START");
    game.tap(nextType);
    EXPECT_TRUE(game.shows("TEAMS MATCH"));
}

TEST(GameTypePreview, cubesBreakInAnOrderAndAColourOtherThanTheLast) {
    Menus game;
    setUpFreeGame(game, gameType::breakoutCubes);
    const Node& preview = *findNode<GameTypePreview>(runningScene());
    std::vector<int> lastOrder;
    Color lastColor;
    for (int round = 0; round < 30; ++round) {
        ASSERT_EQ(countContaining(game, "_e2.png"), 5);
        const Color color = preview.children().front()->color();
        std::vector<int> order(GameTypePreview::cubeCount); // frames for which each cube lasts
        waitUntil(
            game,
            [&] {
                // Adds one for each frame in which a cube is visible, so a cube that breaks
                // earlier ends with a smaller number. Two rounds with equal lists had the same
                // order.
                for (std::size_t cube = 0; cube < order.size(); ++cube)
                    order[cube] += preview.children()[cube]->isVisible();
                return countContaining(game, "box3d_") == 0;
            },
            4);
        // exchange stores the new order and returns the one of the round before. The first round
        // compares with an empty list, which always differs.
        EXPECT_NE(std::exchange(lastOrder, order), order);
        EXPECT_NE(std::exchange(lastColor, color), color);
        // Leaving the type and coming back starts the preview again with a fresh order and colour.
        game.tap(nextType);
        game.tap(previousType);
    }
    game.tap(previousType);
    EXPECT_EQ(countContaining(game, "box3d_"), 0);
}

TEST(GameTypePreview, theClockRunsDownFromThreeQuartersUntilStartStopsIt) {
    Menus game;
    setUpFreeGame(game, gameType::survival);
    const ProgressTimer& dial = *findNode<ProgressTimer>(runningScene());
    game.wait(2.5f);
    EXPECT_EQ(dial.percentage(), 0);

    game.tap(nextType);
    EXPECT_FALSE(game.shows("clockBase.png"));
    game.tap(previousType);
    EXPECT_EQ(dial.percentage(), 75);
    game.wait(1.45f);
    game.tap("START");
    game.wait(0.3f);
    // From 75 to 37 in about 1.45 seconds is some 26 points a second. Had START not stopped the
    // clock, the extra 0.3 seconds would take off about 8 more, far beyond the tolerance of 1.
    EXPECT_NEAR(dial.percentage(), 37, 1);
    EXPECT_TRUE(dial.isShown());
}

} // namespace
} // namespace quib
