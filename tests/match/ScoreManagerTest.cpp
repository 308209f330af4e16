/*
 * Checks who wins, when a match ends and what is left on the screen, for the game types one by
 * one. The parameterised suite plays real matches on a MatchStage to a win and to a loss and
 * compares them with the outcomes table. The separate Rules tests ask decideWinner directly about
 * ties that are hard to play, and then cover shared lives, the survival clock and what autopilots
 * do after the decision.
 */
#include "match/Contenders.h"
#include "match/MatchTest.h"

namespace quib {
namespace {

using enum gameType;

struct Outcome {
    const char* name;
    gameType type;
    int secondSide;
    // A side for the modes where each side stands alone, and -1 where nobody wins. In the team
    // modes 1 means the opposing party, not the right side, which can be on the player's own team.
    int winnerOfLoss;
    // A team's lives are pooled in one slot: two sides of 10 give 20, three give 30, and the
    // partners' slots stay at 0.
    PerSide<int> slotTicks; // at the start
};

// PrintToStringParamName builds the test names from this, so each name in the table has to be
// unique and made of letters and digits.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.name;
}

class EachGameType : public testing::TestWithParam<Outcome> {
protected:
    EachGameType() : game({.type = GetParam().type, .secondSide = GetParam().secondSide}) {
        game.start();
    }

    void expectMenu() {
        game.waitFor(matchState::afterGame);
        game.wait(1);
        EXPECT_TRUE(game.shows("PLAY AGAIN!"));
        // The matches here are free games, and even a won one leaves the balance at 0.
        EXPECT_EQ(gameState().getBalance(), 0);
        EXPECT_THAT(game.events().missing, testing::IsEmpty());
    }

    MatchStage game;
};

TEST_P(EachGameType, CanBeWon) {
    game.wait(1);
    for (int slot = 0; slot < sideCount; ++slot)
        EXPECT_EQ(ticksShown(game, slot), GetParam().slotTicks[slot]) << "slot " << slot;

    game.win();
    EXPECT_EQ(game.match()->winner, 0);
    EXPECT_FALSE(game.match()->paddles[bottomSide].out);
    expectMenu();
}

TEST_P(EachGameType, CanBeLost) {
    game.lose();
    ASSERT_EQ(game.state(), matchState::gameOver);
    EXPECT_TRUE(game.match()->paddles[bottomSide].out);
    // Copied before the wait, so that a goal counted after the decision shows up as a difference
    // below.
    const PerSide<int> conceded = game.match()->conceded;

    expectMenu();
    EXPECT_EQ(game.match()->winner, GetParam().winnerOfLoss);
    EXPECT_EQ(game.match()->conceded, conceded);
    EXPECT_EQ(ticksShown(game, 0), 0);
}

constexpr Outcome outcomes[] = {
    {"Cubes", breakoutCubes, noSide, 2, {10, 0, 0, 0}},
    {"Survival", survival, noSide, 2, {10, 0, 0, 0}},
    {"Duel", duel, noSide, 2, {10, 0, 10, 0}},
    {"SplitDuel", duel, topSide, 2, {10, 0, 10, 0}},
    {"FreeForAll", freeForAll, noSide, -1, {10, 10, 10, 10}},
    {"SplitFreeForAll", freeForAll, leftSide, -1, {10, 10, 10, 10}},
    {"Teams", teamsMatch, noSide, 1, {20, 0, 20, 0}},
    {"SplitTeamMates", teamsMatch, rightSide, 1, {20, 0, 20, 0}},
    {"SplitTeamRivals", teamsMatch, topSide, 1, {20, 0, 20, 0}},
    {"OneAgainstAll", oneAgainstAll, noSide, 1, {10, 0, 30, 0}},
    {"SplitOneAgainstAll", oneAgainstAll, leftSide, 1, {10, 0, 30, 0}},
};

INSTANTIATE_TEST_SUITE_P(Rules, EachGameType, testing::ValuesIn(outcomes),
                         testing::PrintToStringParamName());

TEST(Rules, CloseCallsGoToTheRightWinner) {
    struct Case {
        gameType type;
        // The first list tells which sides are out, in the order bottom, right, top, left, and the
        // second which are human. In free for all {true, false, true, true} leaves only the right
        // side in, so it wins. With the bottom out and two autopilots left nobody wins, but a
        // second human who is still in keeps the match undecided.
        Standing standing;
        std::optional<int> winner;
    };
    constexpr PerSide<bool> oneHuman{true, false, false, false};
    constexpr PerSide<bool> twoHumans{true, false, true, false};
    const Case cases[] = {
        {freeForAll, {{false, true, true, false}, oneHuman}, std::nullopt},
        {freeForAll, {{true, false, true, false}, oneHuman}, noWinner},
        {freeForAll, {{true, false, true, true}, oneHuman}, rightSide},
        {freeForAll, {{true, true, true, false}, oneHuman}, leftSide},
        {freeForAll, {{true, true, true, true}, oneHuman}, rightSide},
        {freeForAll, {{true, true, false, false}, twoHumans}, std::nullopt},
        {freeForAll, {{true, true, false, true}, twoHumans}, topSide},
        // Both ends in one frame.
        {duel, {{true, false, true, false}, oneHuman}, topSide},
        {teamsMatch, {{true, true, true, true}, oneHuman}, 1},
        {survival, {{true, false, false, false}, oneHuman, true}, topSide},
        {breakoutCubes, {{true, false, false, false}, oneHuman, true}, topSide},
    };
    for (const Case& row : cases)
        EXPECT_EQ(decideWinner(row.type, row.standing), row.winner) << "case " << &row - cases;
}

TEST(Rules, ATeamSharesItsLivesAndLeavesTogether) {
    MatchStage game({.type = teamsMatch});
    game.start();
    // The goals alternate between the two partners. Neither loses 20 alone, yet the match ends at
    // 20 in total, and both go out together.
    for (int goal = 0; game.state() == matchState::playing; ++goal)
        game.concede(goal % 2 == 0 ? topSide : leftSide);

    const MatchReport end = *game.match();
    EXPECT_EQ(end.conceded[topSide] + end.conceded[leftSide], 20);
    EXPECT_TRUE(end.paddles[topSide].out && end.paddles[leftSide].out);
    EXPECT_FALSE(end.paddles[rightSide].out);
}

TEST(Rules, SurvivalEndsOnTimeAfterThreeWarnings) {
    MatchStage game({.level = survivalLevel});
    game.start();
    game.play(31.9f);
    EXPECT_THAT(game.events().sounds, testing::Contains("sfx_timer_2.ogg").Times(0));

    // 31.9 seconds have been played without a warning, so the end is due at about 35 seconds, with
    // the three warnings inside the last 3.1.
    EXPECT_NEAR(game.playUntil([&] { return game.state() == matchState::gameOver; }), 3.1f,
                aFrameOrTwo);
    game.wait(3);
    const std::vector<std::string> sounds = game.events().sounds;
    EXPECT_THAT(sounds, testing::Contains("sfx_timer_2.ogg").Times(3));
    EXPECT_THAT(sounds, testing::Contains("sfx_timer_final.ogg").Times(1));
}

TEST(Rules, AutopilotsPlayOnUntilTheAwardButAHumanWinEndsPlay) {
    for (const bool won : {true, false}) {
        MatchStage game({.type = oneAgainstAll});
        game.start();
        won ? game.win() : game.lose();
        // Long enough for the cannons to come up if play goes on, and still short of the award.
        game.wait(3.5f);
        bool anyCannonUp = false;
        for (int corner = 0; corner < sideCount; ++corner)
            anyCannonUp |= game.layer().world().isCannonActivated(corner);
        EXPECT_EQ(anyCannonUp, !won);
    }
}

} // namespace
} // namespace quib
