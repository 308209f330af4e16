#include "match/MatchTest.h"

namespace quib {
namespace {

using enum gameType;

constexpr int seedCount = 4;
/// Seconds. Of thousands of such matches the longest took half of it.
constexpr float longestMatch = 300;

bool isOver() {
    return MatchStage::state() != matchState::playing;
}

/// `playOut` throws if the match does not end.
void expectEverySeedToEnd(const MatchSetup& setup, void (*playOut)(MatchStage&)) {
    for (long seed = 1; seed <= seedCount; ++seed) {
        MatchStage game(setup, {}, seed);
        game.start();
        EXPECT_NO_THROW(playOut(game)) << "seed " << seed;
    }
}

// Where walls face each other, balls could pass between them for ever and keep the cannons silent.
TEST(Stall, AnArenaFullOfBallsThatGoStraightAcrossGetsAnother) {
    constexpr int duelLevel = 8; // none of its bonuses turns a ball
    for (const int level : {cubesLevel, duelLevel}) {
        expectEverySeedToEnd({.level = level}, [](MatchStage& game) {
            for (int ball = 0; ball < game.layer().levelSettings().getMaxNumOfBallsOnArena();
                 ++ball) {
                const Vec2 lane{arenaCentre.x, 2.9f + 0.7f * static_cast<float>(ball)};
                game.layer().world().spreadBall(
                    noSide, {.position = lane, .velocity = {8, 0}, .startSize = 0.75f});
            }
            game.waitUntil(isOver, longestMatch);
        });
    }
}

TEST(Stall, AnIdlePlayersMatchEnds) {
    for (const gameType type : {breakoutCubes, duel})
        expectEverySeedToEnd({.type = type},
                             [](MatchStage& game) { game.waitUntil(isOver, longestMatch); });
}

TEST(Stall, PlayerTwoPlaysOnToAnEndWithoutPlayerOne) {
    expectEverySeedToEnd({.secondSide = topSide}, [](MatchStage& game) {
        game.knockOut(bottomSide);
        EXPECT_FALSE(isOver());
        game.playUntil(isOver, longestMatch);
    });
}

TEST(Stall, AMagnetThatIsNeverSwitchedOffCannotKeepTheBalls) {
    const auto chooseMagnet = [](GameState& state) {
        state.setPlayerShip(playerOne, magnetPaddle);
    };
    expectEverySeedToEnd({.type = breakoutCubes, .prepare = chooseMagnet}, [](MatchStage& game) {
        const auto holdsABall = [&] {
            return std::ranges::count(game.match()->balls, bottomSide,
                                      &MatchReport::BallState::holder) > 0;
        };
        game.play(3);
        game.tap(featureButton);
        game.playUntil(holdsABall, 10);
        game.playUntil([&] { return !holdsABall(); }, 20);
        game.playUntil(isOver, longestMatch);
    });
}

} // namespace
} // namespace quib
