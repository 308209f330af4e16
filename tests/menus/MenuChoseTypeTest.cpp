/*
 * Walks through the menu that offers adventure or free games, by simulated key presses and taps,
 * and reads the result from the drawn scene, the shared game state and the recorded host calls.
 * Progress is put into the game state before the menu opens.
 */
#include "MenuTest.h"
#include "engine/ProgressTimer.h"

namespace quib {
namespace {

TEST(MenuChoseType, showsTheProgressAndTheMedalAsTheyAreWhenItOpens) {
    struct Case {
        int wins, lives;
        const char* percent;
        int litSegments;
        const char* medal;
    };
    // Out of 40 levels 35 wins are 87.5 percent, shown as 87%. One segment is lit for each ten
    // percent begun, at most ten: 7% lights one, 10% two.
    constexpr Case cases[] = {
        {0, 0, "0%", 1, "NOOB"},     {3, 3, "7%", 1, "NOOB"},        {4, 4, "10%", 2, "ROOKIE"},
        {35, 7, "87%", 9, "WARIOR"}, {40, 10, "100%", 10, "EXPERT"},
    };
    Menus game;
    // The wins must grow from case to case, since the game state is shared and storeWins
    // overwrites only the levels up to its count.
    for (const Case& progress : cases) {
        SCOPED_TRACE(progress.wins);
        openFreeGames(game);
        storeWins(progress.wins, progress.lives);
        game.pressKey(Key::back);
        EXPECT_TRUE(game.shows(progress.percent));
        EXPECT_TRUE(game.shows(progress.medal));
        EXPECT_EQ(countContaining(game, "_a.png"), progress.litSegments);
    }
}

TEST(MenuChoseType, unrollsItsDescriptionsAnewAtEachOpening) {
    Menus game;
    openAdventure(game);
    game.key(Key::back);
    const ProgressTimer& adventure = *findNode<ProgressTimer>(runningScene());
    // The waits add up: nothing is unrolled at 0.25 s, about half at 0.55 s, all at 0.8 s.
    game.wait(0.25f);
    EXPECT_NEAR(adventure.percentage(), 0, 1);
    game.wait(0.3f);
    EXPECT_NEAR(adventure.percentage(), 55, 1);
    game.wait(0.25f);
    EXPECT_NEAR(adventure.percentage(), 100, 1);
}

TEST(MenuChoseType, eitherModeDropsTheSecondPlayerAndFreeGamesStartFromFreeForAll) {
    Menus game;
    setUpFreeGame(game, gameType::duel, topSide);
    openAdventure(game);
    EXPECT_EQ(gameState().getCurrentGameMode(), gameMode::adventure);
    EXPECT_FALSE(gameState().isSplitScreen());
    EXPECT_EQ(gameState().getPlayerControlledSide(playerTwo), noSide);
    EXPECT_FALSE(game.shows("menuPaddleFrame1.png"));

    openFreeGames(game);
    EXPECT_EQ(gameState().getCurrentGameMode(), gameMode::freeGames);
    EXPECT_TRUE(game.shows("FREE FOR ALL"));
}

TEST(MenuChoseType, ofTwoTapsInOneFrameTheFirstDecidesBothScreenAndMode) {
    Menus game;
    // Neither flick runs a frame, so both taps arrive before the menu can change.
    game.flick(game.placeOf("advButton.png"));
    game.flick(game.placeOf("fgButton.png"));
    settle(game);
    EXPECT_TRUE(game.shows("ADVENTURE"));
    EXPECT_EQ(gameState().getCurrentGameMode(), gameMode::adventure);
    EXPECT_THAT(hostCalls(game),
                ElementsAre("setCurrentUiInteraction ui_chosePlayersPressed", banner));
}

} // namespace
} // namespace quib
