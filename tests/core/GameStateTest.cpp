/*
 * Checks the decisions `GameState` makes from counts and switches: when to show an advert, the
 * rate prompt or the paddle hint, and whom a paddle obeys. Games are counted through
 * `startNewGame`. Some questions change the state by being answered, so the order of the checks
 * matters.
 */
#include "core/CoreTest.h"
#include "core/PaddlesSettings.h"

namespace quib {
namespace {

class GameStateTest : public CoreTest {
protected:
    // Starts games without playing them; the start alone moves the counts.
    static void playGames(int count) {
        for (int game = 0; game < count; ++game)
            state().startNewGame();
    }
};

TEST_F(GameStateTest, TheFullScreenAdQuestionsShareOneCountThatOnlyAYesResets) {
    playGames(5);
    // A no leaves the count at 5, so one more game is enough for the yes below.
    EXPECT_FALSE(state().isNeedToShowFullScreenAdsAfterGamePlayExit());
    EXPECT_FALSE(state().isNeedToShowFullScreenAdsAfterQuibToskExit());
    playGames(1);
    EXPECT_TRUE(state().isNeedToShowFullScreenAdsAfterGamePlayExit());
    EXPECT_FALSE(state().isNeedToShowFullScreenAdsAfterQuibToskExit());

    playGames(10);
    // This question needs 11 games since the last yes, against 6 for leaving a game. Asking the
    // other one here could reset the count and spoil the next check.
    EXPECT_FALSE(state().isNeedToShowFullScreenAdsAfterNextLevelStart());
    playGames(1);
    EXPECT_TRUE(state().isNeedToShowFullScreenAdsAfterNextLevelStart());
    EXPECT_FALSE(state().isNeedToShowFullScreenAdsAfterGamePlayExit());
}

TEST_F(GameStateTest, TheRatePromptComesOnceARunUntilThePageIsVisited) {
    playGames(2);
    EXPECT_FALSE(state().needToShowRatePrompt());
    playGames(1);
    EXPECT_TRUE(state().needToShowRatePrompt());
    // The prompt has been given in this run, so further games do not bring it back.
    playGames(10);
    EXPECT_FALSE(state().needToShowRatePrompt());

    // A restart allows the prompt again after three games, but a visit to the page is stored and
    // ends it for later runs too.
    restart();
    playGames(3);
    EXPECT_TRUE(state().needToShowRatePrompt());
    state().setRatePageVisited();

    restart();
    playGames(3);
    EXPECT_FALSE(state().needToShowRatePrompt());
}

TEST_F(GameStateTest, ThePaddleHintWaitsForALockedPaddleWithinReach) {
    state().setPaddlesWasVisited();
    // One coin short of the price, so the next coin has to tip the answer.
    state().addToBalance(PaddlesSettings::getShipParameters(invisiblePaddle).price - 1);
    EXPECT_FALSE(state().shouldPaddlesMenuBeVisited());
    state().addToBalance(1);
    EXPECT_TRUE(state().shouldPaddlesMenuBeVisited());

    state().setPaddlesWasVisited();
    EXPECT_FALSE(state().shouldPaddlesMenuBeVisited());
    state().unlockShip(invisiblePaddle);
    // Unlocking does not take the coins, so the balance still equals the price. The answer is no
    // because an owned paddle does not count and no other locked one is that cheap.
    EXPECT_FALSE(state().canAnyPaddleBePurchasedCurrently());
}

TEST_F(GameStateTest, SplitScreenBringsInPlayerTwoAndHalvesTheGameLayer) {
    const ScreenMetrics whole = state().gameMetrics();
    state().setPlayerControlsSide(playerTwo, topSide);
    // Player two's side has no effect until the screen is split.
    EXPECT_FALSE(state().isPaddleControlledByPlayer(topSide));

    state().setSplitScreen(true);
    EXPECT_TRUE(state().isPaddleControlledByPlayer(bottomSide));
    EXPECT_TRUE(state().isPaddleControlledByPlayer(topSide));
    EXPECT_FALSE(state().isPaddleControlledByPlayer(leftSide));
    EXPECT_LT(state().gameMetrics().scale.x, whole.scale.x);
}

} // namespace
} // namespace quib
