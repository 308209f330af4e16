/*
 * Checks a ball's own behaviour: its launch arc, its trail, size and colour, the speed it must
 * keep, and how the pool lends it out. Balls come either from a cannon launch, which begins in the
 * air, or from addBall, which puts them straight into play. The tests then run a few frames and
 * read the ball, or count pictures in the scene by the start of their names.
 */
#include "ArenaChecks.h"

namespace quib {
namespace {

TEST(Ball, FliesOverEverythingUntilItLands) {
    ArenaStage stage;
    stage.addCube({2, 2}, 1000);
    // The shot passes over the cube at (2, 2), and its speed of 33.9 is above the limit for a ball
    // in play. The limits take hold on landing and change only the length of the velocity, so x
    // and y stay equal.
    const ballSpawnOptions shot{
        .position = {1.36f, 1.24f}, .velocity = {24, 24}, .peakHeight = 98, .startSize = 0.6f};
    Ball& ball = stage.world().spawnBall(shot, {});
    stage.frames(5);
    EXPECT_GT(speedOf(ball), stage.settings().getBallMaxSpeed());
    ASSERT_TRUE(runUntil(stage, [&] { return !ball.inLaunchArc(); }));
    EXPECT_EQ(stage.world().cubes().size(), 1);
    EXPECT_NEAR(ball.velocity().x, ball.velocity().y, 0.001);
    EXPECT_GE(speedOf(ball), stage.settings().getBallMinSpeed() - 0.001);
    EXPECT_LE(speedOf(ball), stage.settings().getBallMaxSpeed() + 0.001);
}

TEST(Ball, GrowsItsTrailAndItsSize) {
    ArenaStage stage({.type = gameType::survival});
    stage.start();
    Ball& ball = stage.launchBall(0);
    stage.frames(1);
    EXPECT_EQ(countShownByPrefix(stage, "ballTrace"), 0);
    stage.frames(3);
    EXPECT_EQ(countShownByPrefix(stage, "ballTrace"), 3);
    // By frame 30 the trail has its full 14 dots, while the ball goes on growing from 0.65 to 0.75
    // of 30 by frame 92.
    stage.frames(26);
    EXPECT_EQ(countShownByPrefix(stage, "ballTrace"), 14);
    EXPECT_NEAR(ball.getHeight(), 0.65 * 30, 0.01);
    stage.frames(62);
    EXPECT_FLOAT_EQ(ball.getHeight(), 0.75f * 30);
}

TEST(Ball, InASplitScreenStartsItsTrailEarlierAndEndsItOneDotShortInTheSecondView) {
    ArenaStage stage({.secondSide = topSide});
    stage.start();
    stage.launchBall(0);
    stage.frames(1);
    EXPECT_EQ(countShownByPrefix(stage, "ballTrace"), 2);
    stage.frames(29);
    // The count covers both views: 14 dots in the first and 13 in the second.
    EXPECT_EQ(countShownByPrefix(stage, "ballTrace"), 14 + 13);
}

TEST(Ball, ACarriedBonusReplacesTheTrailFromTheFirstApexOn) {
    ArenaStage stage;
    stage.launchBonus(bonusType::coins, 0, 4);
    // The first apex falls between the two checks, at frames 8 and 20.
    stage.frames(8);
    EXPECT_FALSE(stage.shows("bonus_ball_spawn.png"));
    stage.frames(12);
    EXPECT_TRUE(stage.shows("bonus_ball_spawn.png"));
    EXPECT_EQ(countShownByPrefix(stage, "ballTrace"), 0);
}

// In a team match sides 0 and 1 wear colour 0, and sides 2 and 3 colour 2. One against all gives
// side 1 colour 2. The count is 2 because the ball is drawn once in each view.
TEST(Ball, WearsTheColourOfItsLastTouchersTeam) {
    const struct {
        gameType type;
        int side;
        const char* frame;
    } cases[] = {
        {gameType::freeForAll, noSide, "ball.png"}, {gameType::freeForAll, 3, "ball_3.png"},
        {gameType::teamsMatch, 1, "ball_0.png"},    {gameType::teamsMatch, 3, "ball_2.png"},
        {gameType::oneAgainstAll, 1, "ball_2.png"},
    };
    for (const auto& [type, side, frame] : cases) {
        ArenaStage stage({.type = type, .secondSide = topSide});
        stage.addBall(arenaCentre, {0, 9}, side);
        EXPECT_EQ(countShownByPrefix(stage, frame), 2) << frame;
    }
}

TEST(Ball, NeverStaysAtRest) {
    // At the centre a push worked out from the direction to the centre would have no length to go
    // by, so that place is tried too.
    for (const Vec2 place : {Vec2(4, 9), arenaCentre}) {
        ArenaStage stage;
        const Ball& ball = stage.addBall(place, {0, 0});
        stage.frames(1);
        EXPECT_NEAR(speedOf(ball), stage.settings().getBallMinSpeed(), 0.001);
    }
}

TEST(Ball, StaysParkedThoughAForceWasOnIt) {
    ArenaStage stage;
    Ball& ball = stage.addBall(arenaCentre, {9, 0});
    // Box2D keeps an applied force until the next step, so a force left on the parked ball would
    // carry it away from (20, 1).
    ball.body().ApplyForceToCenter({-3000, 0}, true);
    ball.ballisOutOfGame();
    stage.frames(2);
    EXPECT_EQ(ball.position(), Vec2(20, 1));
}

TEST(BallsPool, LendsTheLongestFreeBallAndGrowsOnDemand) {
    ArenaStage stage;
    // Ball 0 is used and given back, which puts it at the end of the queue. The next loans are
    // therefore 1 to 19, then 0, and the 21st needs a new ball with id 20. The world's list is in
    // order of id, not of lending.
    concede(stage, bottomSide);
    std::vector<int> ids;
    for (int i = 0; i < 21; ++i)
        ids.push_back(stage.addBall(arenaCentre, {0, 9}).ballId());
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids[19], 0);
    EXPECT_EQ(ids[20], 20);
    EXPECT_TRUE(std::ranges::is_sorted(stage.world().balls(), {}, &Ball::ballId));
}

} // namespace
} // namespace quib
