/*
 * Checks what a finished match pays, and how the award then counts it up on the screen. The two
 * are separate: the balance, the level's score and its lives are stored as soon as the match is
 * won, while the award state plays for about 18 seconds afterwards. The tests therefore look at
 * the stored numbers through gameState() and at the display through MatchStage, and interrupt the
 * award to see that neither disturbs the other.
 */
#include "match/Award.h"

#include "match/MatchTest.h"
#include "support/TemporaryFolder.h"

namespace quib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Three goals, the win, the record, no life lost, and ten lives.
constexpr int firstWinTotal = 3 * 10 + 100 + 100 + 200 + 10 * 20;

/// Wins the first level at once, with three goals of player one's.
void winWithThreeGoals(MatchStage& game) {
    // The match must be in play before goals can be conceded. The first side concedes and the
    // second gets the goal, so the bottom keeps its ten lives.
    game.start();
    for (int goal = 0; goal < 3; ++goal)
        game.concede(topSide, bottomSide);
    game.win();
}

// Holds from the moment of the win, before the award has shown anything, and must still hold after
// it. 30 + 100 + 100 + 200 + 200 makes 630, and a second payment would show in the balance.
void expectFirstWinStored() {
    EXPECT_EQ(gameState().getBalance(), firstWinTotal);
    EXPECT_EQ(gameState().getLevelScore(adventureWorld, plainLevel), firstWinTotal);
    EXPECT_EQ(gameState().getLevelLifesLeft(adventureWorld, plainLevel), 10);
    EXPECT_TRUE(gameState().isLevelOpen(adventureWorld, plainLevel + 1));
}

bool isSaluting(int corner) {
    return MatchStage::layer().world().isCannonBusy(corner);
}

TEST(Award, CountsUpToWhatWasPaidStepByStep) {
    MatchStage game({.level = plainLevel});
    winWithThreeGoals(game);
    expectFirstWinStored();
    EXPECT_NEAR(game.waitFor(matchState::award), 4, aFrameOrTwo);

    struct Moment {
        float time;
        const char* title;
        const char* amount;
        const char* counter;
        int ticks;
    };
    // The counter starts from the 30 coins of the goals and grows with each title: 130, 230, 430.
    // The lives are collected in their own amount, 20 for each tick that goes, and reach the
    // counter together: 430 + 200 = 630.
    constexpr Moment moments[] = {
        {3.0f, "level win", ";100", "130", 10},
        {6.25f, "new level record", ";100", "230", 10},
        {9.5f, "flawless victory", ";200", "430", 10},
        {11.3f, "lives left: 10", ";20", "430", 9},
        {15.35f, "lives left: 10", ";200", "430", 0},
        {16.5f, "lives left: 10", ";200", "630", 0},
    };
    float now = 0;
    for (const Moment& moment : moments) {
        // The times count from the start of the award, so each wait is the difference to the
        // moment before: 6.25 - 3 = 3.25 s for the second.
        game.wait(moment.time - std::exchange(now, moment.time));
        for (const char* text : {moment.title, moment.amount, moment.counter})
            EXPECT_TRUE(game.shows(text)) << text << " at " << now;
        EXPECT_EQ(ticksShown(game, 0), moment.ticks) << "at " << now;
    }
    EXPECT_NEAR(now + game.waitFor(matchState::afterGame), 18.1f, aFrameOrTwo);
    expectFirstWinStored();
}

TEST(Award, IsSkippedOnlyAboveTheThumbsAndPaidAllTheSame) {
    MatchStage game({.level = plainLevel});
    winWithThreeGoals(game);
    game.waitFor(matchState::award);
    // The border lies between the two heights: a tap at 200 leaves the award running, and one at
    // 250 skips it.
    game.tap({480, 200});
    game.wait(1);
    EXPECT_EQ(game.state(), matchState::award);

    game.tap({480, 250});
    EXPECT_FALSE(game.shows("level win"));
    EXPECT_NEAR(game.waitFor(matchState::afterGame), 0.22f, aFrameOrTwo);
    // Longer than the whole award, so that a step of it that survived the skip would have run and
    // shown in the balance.
    game.wait(20);
    expectFirstWinStored();
}

TEST(Award, IsOnDiskWhenTheGameIsClosedBeforeIt) {
    const TemporaryFolder folder;
    {
        MatchStage game({.level = plainLevel}, {.storePath = folder.path("save")});
        winWithThreeGoals(game);
        // Copied while the match is still open, so nothing that is saved on closing can be in the
        // copy.
        folder.write("as if killed", folder.read("save"));
    }
    const MatchStage again({}, {.storePath = folder.path("as if killed")});
    expectFirstWinStored();
}

TEST(Award, ALateSecondHandOverLeavesTheRestartedMatchAlone) {
    MatchStage game({.level = plainLevel});
    winWithThreeGoals(game);
    game.waitFor(matchState::award);
    game.wait(16.9f); // the last wait has begun, with its own hand-over to come
    game.key(Key::back);
    game.wait(0.7f);
    game.tap("PLAY AGAIN!");
    // The uninterrupted award ends at 18.1 s. 16.9 + 0.7 + 0.45 = 18.05, so within this limit the
    // new match is loading before the old hand-over falls due.
    ASSERT_LT(game.waitFor(matchState::beforeGame), 0.45f) << "the hand-over is not late";
    game.wait(3);
    EXPECT_TRUE(game.layer().isStartAllowed());
    EXPECT_FALSE(game.shows("stateWon.png"));
}

TEST(Award, ALateSecondHandOverLeavesTheMenuAsThePlayerLeftIt) {
    MatchStage game({.level = plainLevel});
    winWithThreeGoals(game);
    game.waitFor(matchState::award);
    game.wait(16.9f);
    game.key(Key::back);
    game.waitFor(matchState::afterGame);
    game.wait(transition);
    game.tap("menuPaddleFrame0.png");
    // The tap comes at about 16.9 + 0.22 + 0.6 = 17.7 s, before the hand-over due at 18.1 s, and
    // this wait ends at about 19.2 s.
    game.wait(1.5f); // past the hand-over that the last wait had under way
    EXPECT_TRUE(game.shows("SELECT"));
    EXPECT_FALSE(game.shows("PLAY AGAIN!"));
}

TEST(Award, TheMedalIsSalutedByAsManyCannons) {
    MatchStage game({.level = plainLevel});
    game.start();
    for (int goal = 0; goal < 4; ++goal)
        game.concede(bottomSide);
    game.win();
    game.waitFor(matchState::award);

    // Six lives are the second medal, and the title comes after the win and the record.
    EXPECT_NEAR(game.waitUntil([] { return isSaluting(0); }), 6.5f + 0.25f, aFrameOrTwo);
    EXPECT_NEAR(game.waitUntil([] { return isSaluting(1); }), 0.45f, aFrameOrTwo);
    // A third cannon would follow after another 0.45 s, so 0.6 s is enough to see that it stays
    // quiet.
    game.wait(0.6f);
    EXPECT_FALSE(isSaluting(2));
}

TEST(Award, ALostLevelForfeitsItsCoins) {
    MatchStage game({.level = plainLevel});
    game.start();
    game.concede(topSide, bottomSide);
    // This goal goes to the left side, so player one's coins stay at 10.
    game.concede(topSide, leftSide);
    game.wait(1);
    EXPECT_TRUE(game.shows("10"));
    game.lose();
    const std::vector<std::string> calls = hostCalls(game);
    EXPECT_THAT(calls, Contains(HasSubstr("gameResult_adventureLost")));
    EXPECT_THAT(calls, Contains("setCurrentLevelCoinsEarned coins_earned_Level_1 0"));

    game.wait(2.5f);
    EXPECT_TRUE(game.shows("0"));
    EXPECT_NEAR(game.waitFor(matchState::afterGame), 1.5f, aFrameOrTwo);
    EXPECT_EQ(gameState().getBalance(), 0);
    EXPECT_FALSE(gameState().isLevelOpen(adventureWorld, plainLevel + 1));
}

TEST(Award, OnlyMoreLivesThanEverAreARecord) {
    MatchStage game({.level = plainLevel});
    game.load();
    const auto paidFor = [&](int lives) {
        const int before = gameState().getBalance();
        settleMatch(game.layer().levelSettings(), {true, lives, 7});
        // Takes off the 7 coins and the 20 for each life, which leaves 100 for the win and another
        // 100 for a record. Five lives pay 307 the first time and 207 the second, as an equal
        // result is no record.
        return gameState().getBalance() - before - 7 - 20 * lives;
    };
    EXPECT_EQ(paidFor(5), 200);
    EXPECT_EQ(paidFor(5), 100);
    EXPECT_EQ(paidFor(2), 100);
    EXPECT_EQ(gameState().getLevelLifesLeft(adventureWorld, plainLevel), 5);
    EXPECT_EQ(paidFor(6), 200);
}

TEST(Award, AFreeGameReportsNothingButTheBalance) {
    MatchStage game({.type = gameType::duel});
    game.start();
    game.concede(topSide, bottomSide);
    EXPECT_FALSE(game.shows("coinsBack.png"));
    // Drops the calls made so far, so that the list below holds only what the win caused.
    game.events();
    game.win();
    EXPECT_THAT(hostCalls(game),
                ElementsAre(StartsWith("initGoogleAnalytics"), "setCurrentBalance 0"));
}

} // namespace
} // namespace quib
