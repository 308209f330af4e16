/*
 * Puts a computer-steered paddle in front of chosen balls and measures what it does: how fast it
 * moves, how many shots it concedes, when it fires its feature and how long it holds it.
 * Expectations are in the paddle's own frame, so one table of cases serves all three opponent
 * sides. Single decisions are read from one frame's movement, while skill is compared by totals
 * over the same series of shots.
 */
#include "PaddleStage.h"

#include <random>

namespace quib {
namespace {

class AutoPilot : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, AutoPilot, autopilotSides);

struct Shot {
    Vec2 point;
    Vec2 velocity;
};

constexpr Vec2 towards{0, -6};
constexpr Vec2 away{0, 6};

TEST_P(AutoPilot, ChoosesItsMoveByWhatItSees) {
    // Negative speeds go left. Of two balls at equal height the one at -1 is nearer to the paddle
    // at 0 than the one at 3, so it moves at -6. In the last case the ball at 1.5 m wins although
    // it is leaving, and the speed rises to 7.
    const struct {
        const char* what;
        std::vector<Shot> balls;
        float speed;
    } cases[] = {
        {"follows a ball that comes", {{{2, 3.5f}, towards}}, 6},
        {"follows the nearer of two", {{{3, 3.5f}, towards}, {{-1, 3.5f}, towards}}, -6},
        {"lets a leaving ball go", {{{2, 3}, away}}, 0},
        {"cannot see far", {{{2, 5}, towards}}, 0},
        {"waits for a ball straight ahead", {{{0.4f, 3.5f}, towards}}, 0},
        {"hurries to danger, wherever it goes", {{{1, 3}, towards}, {{-3, 1.5f}, away}}, -7},
    };
    for (const auto& [what, balls, speed] : cases) {
        PaddleStage stage(basicPaddle, GetParam(), PaddleStage::autopilot);
        for (const Shot& shot : balls)
            stage.ballAt(shot.point, shot.velocity);
        stage.frames(2); // one to see them, one to move
        // The paddle stands still in the first frame, so its offset is one frame's movement and
        // dividing by the frame time gives metres per second.
        EXPECT_NEAR(stage.offset() / frameInterval, speed, 0.2f) << what;
    }
}

TEST_P(AutoPilot, DriftsBackTowardsTheMiddleWhenIdle) {
    PaddleStage stage(basicPaddle, GetParam(), PaddleStage::autopilot);
    stage.paddle().body().SetTransform(toBox2d(stage.toArena({-2, 0})), 0);
    stage.frames(1);
    EXPECT_NEAR((stage.offset() + 2) / frameInterval, 0.85f * 6, 0.15f);
}

/// How many of a fixed series of shots get past an autopilot with that record.
int conceded(int side, const shipParameters& record, int shots) {
    PaddleStage stage(basicPaddle, side, PaddleStage::autopilot);
    // The seed is fixed, so every record faces the same shots and the totals can be compared.
    std::mt19937 generator(7);
    const auto between = [&](float least, float most) {
        return std::uniform_real_distribution<float>(least, most)(generator);
    };
    setOpponent(stage.settings(), side, record);
    int total = 0;
    for (int shot = 0; shot < shots; ++shot) {
        // A new record counts from the next restart, so this must come after setOpponent.
        stage.world().restartGame();
        const Vec2 from{between(-3, 3), 7};
        const Vec2 aim{between(-3.5f, 3.5f), 0};
        stage.ballAt(from, withLength(aim - from, 8));
        // The longest path, from x 3 to -3.5, is about 9.6 m, or 1.2 s at 8 m/s.
        stage.wait(1.5f);
        total += stage.world().getPlayersScores()[side];
    }
    return total;
}

/// The basic paddle, tuned as the opponent across the arena is in a level.
shipParameters tunedAsInLevel(int level) {
    ArenaStage stage({.level = level});
    shipParameters record = stage.settings().getPaddleParams(topSide);
    // Without a feature the comparison rests on steering alone.
    record.featureType = paddleFeatureType::none;
    return record;
}

TEST_P(AutoPilot, ReturnsMoreBallsInTheLastLevelThanInTheFirst) {
    constexpr int shots = 60;
    shipParameters standing = tunedAsInLevel(1);
    // A paddle that cannot move sets the baseline: even the first level's opponent has to do
    // better than that.
    standing.minSpeedAI = standing.maxSpeedAI = 0;
    const int byStanding = conceded(GetParam(), standing, shots);
    const int byFirst = conceded(GetParam(), tunedAsInLevel(1), shots);
    const int byLast = conceded(GetParam(), tunedAsInLevel(levelCount), shots);
    EXPECT_LT(byFirst, byStanding);
    EXPECT_LT(byLast, byFirst);
}

TEST_P(AutoPilot, UsesEveryFeatureAgainstDangerUnlessFrozen) {
    for (const int kind : {impulsePaddle, magnetPaddle, shieldPaddle, cubesDestroyerPaddle}) {
        for (const bool frozen : {false, true}) {
            PaddleStage stage(kind, GetParam(), PaddleStage::autopilot);
            const float before = stage.energy();
            if (frozen)
                stage.paddle().setFrozenFor(5);
            stage.ballAt({3, 1.8f}, towards);
            stage.frames(10);
            // Energy must fall by more than 4 points if the paddle is free and must not if it is
            // frozen. The freeze of 5 s outlasts the ten frames.
            EXPECT_EQ(stage.energy() < before - 4, !frozen) << kind;
        }
    }
}

TEST(AutoPilotFeature, LastingOnesAreHeldForALimitedTimeThatWaitsOutAPause) {
    const struct {
        int kind;
        float least;
        float most;
    } holds[] = {{magnetPaddle, 0.5f, 1.74f}, {shieldPaddle, 1.25f, 2.49f}};
    for (const auto& [kind, least, most] : holds) {
        PaddleStage stage(kind, topSide, PaddleStage::autopilot);
        stage.ballAt({3, 1.8f}, towards);
        for (int frame = 0; frame < 10 && !stage.isRunning(); ++frame)
            stage.frames(1);
        stage.setPaused(true);
        // The pause is longer than either hold may last, so if it counted, the feature would stop
        // right after it and miss the lower limit.
        stage.wait(3);
        stage.setPaused(false);

        float held = 0;
        // The limit of 5 s ends the loop should the feature never stop.
        for (; stage.isRunning() && held < 5; held += frameInterval)
            stage.frames(1);
        // Time is counted in whole frames, hence one frame of slack at both ends.
        EXPECT_GE(held, least - frameInterval);
        EXPECT_LE(held, most + frameInterval);
        EXPECT_THAT(stage.sounds(), testing::Not(testing::Contains("sfx_feature_start.ogg")));
    }
}

} // namespace
} // namespace quib
