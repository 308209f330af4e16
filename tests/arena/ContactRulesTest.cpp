/*
 * Sets up single contacts and checks their outcome: goals, paddle returns, bumpers, balls meeting
 * and cubes breaking. A test builds an ArenaStage, places balls by position and velocity, and runs
 * frames until the contact has been resolved. It then compares the goals conceded, kept by the
 * world, with the credits in the stage's report, or looks at the sounds and frames that came out.
 */
#include "ArenaChecks.h"
#include "arena/ArenaCorner.h"
#include "arena/Box3d.h"

namespace quib {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;

// Credit goes to the latest toucher who is neither the loser nor noSide. In the first case side 0
// loses and 2 touched last, so 2 is credited; in the second the loser 2 touched last, so credit
// falls back to 1. With no such toucher the goal still counts against the loser.
TEST(Goals, GoToTheLastToucherWhoIsNotTheLoser) {
    const struct {
        int loser, last, previous;
        PerSide<int> credited;
    } cases[] = {
        {0, 2, 1, {0, 0, 1, 0}},      {2, 2, 1, {0, 1, 0, 0}},
        {1, 0, 0, {1, 0, 0, 0}},      {3, 3, 3, {}},
        {0, 0, noSide, {}},           {1, noSide, noSide, {}},
        {0, noSide, 1, {0, 1, 0, 0}},
    };
    for (const auto& [loser, last, previous, credited] : cases) {
        ArenaStage stage;
        concede(stage, loser, last, previous);
        playersScore conceded{};
        conceded[loser] = 1;
        EXPECT_EQ(stage.world().getPlayersScores(), conceded);
        EXPECT_EQ(stage.reported().goals, credited);
    }
}

// The top side touched last but is out, and its credit does not pass on to the right side that
// touched before it. The second goal leaves the score at 1, though its ball still leaves the
// arena.
TEST(Goals, AreNotReportedForASideThatIsOutNorCountedAfterTheEnd) {
    ArenaStage stage;
    stage.world().setPlayerIDoutOfGame(topSide);
    concede(stage, bottomSide, topSide, rightSide);
    stage.world().stopCountingBallsAsGoals();
    concede(stage, bottomSide, rightSide);
    EXPECT_THAT(stage.world().getPlayersScores(), ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(stage.reported().goals, Each(0));
    EXPECT_TRUE(stage.world().balls().empty());
}

TEST(Goals, LightTheSideAndSoundForPlayerOnesTeam) {
    for (const auto& [type, sound] : {std::pair(gameType::teamsMatch, "sfx_ball_goal_miss.ogg"),
                                      std::pair(gameType::freeForAll, "sfx_ball_goal.ogg")}) {
        ArenaStage stage({.type = type});
        concede(stage, rightSide);
        EXPECT_THAT(stage.events().sounds, Contains(sound));
    }
    ArenaStage stage;
    concede(stage, bottomSide);
    stage.wait(0.2f);
    EXPECT_TRUE(stage.shows("side_glow_0_vip_0.png"));
    const Rect light = stage.find("ballWallBot.png").value().box;
    EXPECT_NEAR(light.origin.x + light.size.x * 23 / 48, 226.5, 0.1);
    stage.wait(0.9f);
    EXPECT_EQ(countShownByPrefix(stage, "ballWall") + countShownByPrefix(stage, "side_glow"), 0);
}

TEST(Goals, TakeTheirSidesLightsInTurnAndTheViewsShareTheTurn) {
    // Six goals at once, each at a light of its own in a single screen. The two views of a split
    // screen take the slots of one turn by halves, so there the sixth goal moves the first light.
    const struct {
        int secondSide;
        int nearLights;
        int farLights;
    } cases[] = {{noSide, 6, 0}, {topSide, 5, 5}};
    for (const auto& [secondSide, nearLights, farLights] : cases) {
        ArenaStage stage({.secondSide = secondSide});
        // Three balls go down on either side of x = 6, where the bottom paddle stands, so that all
        // six pass it.
        for (const float x : {2.3f, 3.0f, 3.7f, 8.3f, 9.0f, 9.7f})
            stage.addBall({x, 0.3f}, {0, -9});
        ASSERT_TRUE(runUntil(
            stage, [&] { return stage.world().balls().empty(); }, 10));
        EXPECT_EQ(stage.world().getPlayersScores()[bottomSide], 6);
        stage.wait(0.1f);
        EXPECT_EQ(countShownByPrefix(stage, "ballWallBot.png"), nearLights) << secondSide;
        EXPECT_EQ(countShownByPrefix(stage, "ballWallTop.png"), farLights) << secondSide;
    }
}

TEST(Contacts, APaddleReturnsABallAndBecomesItsToucher) {
    ArenaStage stage;
    const Ball& ball = stage.addBall({6, 2}, {0, -9}, topSide);
    ASSERT_TRUE(runUntil(stage, [&] { return ball.velocity().y > 0; }));
    EXPECT_EQ(ball.lastToucher(), bottomSide);
    EXPECT_THAT(stage.events().sounds, Contains("sfx_ball_paddle.ogg"));
}

TEST(Contacts, ABallThatGotIntoABumperComesOutAtOnce) {
    ArenaStage stage;
    const Ball& ball = stage.addBall({0.7f, 1}, {-6, -6});
    stage.frames(1);
    EXPECT_GT(glm::length(ball.position() - ArenaCorner::bumperCentre(0)),
              ArenaCorner::bumperRadius);
    EXPECT_GT(ball.velocity().y, 0);
}

// The centres start 1 m apart and close at 18 m/s, so they meet in under 0.06 s. At equal height
// the low ball is thrown back at 9 * 0.9 = 8.1; with the other 100 up they pass, and it keeps its
// 9.
TEST(Contacts, BallsMeetOnlyAtTheSameHeight) {
    for (const float height : {0.0f, 100.0f}) {
        ArenaStage stage;
        const Ball& low = stage.addBall({5.5f, 6}, {9, 0});
        stage.world().spreadBall(noSide, {.position = {6.5f, 6},
                                          .velocity = {-9, 0},
                                          .startHeight = height,
                                          .peakHeight = height,
                                          .startSize = 0.75f});
        stage.frames(6);
        EXPECT_NEAR(low.velocity().x, height > 0 ? 9 : -9 * 0.9, 0.01);
    }
}

TEST(Cubes, CrackAndBreakAboveAHundredDamage) {
    ArenaStage stage;
    stage.addCube(arenaCentre, 50);
    auto& cube = const_cast<Box3d&>(*stage.world().cubes()[0]);
    // Damage adds up over the hits: 0.399 alone leaves the first frame, 0.02 more tips the cube
    // into d1, and another 1.6 shows d4 while it still stands.
    const std::pair<float, const char*> hits[] = {
        {0.399f, "box3d_n0_d0.png"}, {0.02f, "box3d_n0_d1.png"}, {1.6f, "box3d_n0_d4.png"}};
    for (const auto& [strength, frame] : hits) {
        cube.hit(strength);
        stage.frames(1);
        EXPECT_TRUE(stage.shows(frame)) << frame;
    }
    EXPECT_FALSE(cube.isDestroyed());
    EXPECT_EQ(stage.world().getNumOfActiveBoxes(), 1);

    const Ball& ball = stage.addBall({6, 5}, {0, 9}, bottomSide);
    stage.frames(8);
    EXPECT_LT(ball.velocity().y, 0);
    EXPECT_EQ(stage.world().getNumOfActiveBoxes(), 0);
    EXPECT_EQ(countShownByPrefix(stage, "box3d_n0_e"), 1);
    EXPECT_THAT(stage.reported().brokenCubes, ElementsAre(1, 0, 0, 0));
}

TEST(Cubes, TakeTwiceTheDamageFromTheFastestBallAsFromTheSlowest) {
    for (const auto& [speed, frame] :
         {std::pair(1.0f, "box3d_n0_d2.png"), std::pair(99.0f, "box3d_n0_d4.png")}) {
        ArenaStage stage;
        stage.addCube(arenaCentre, 90);
        stage.addBall({6, 5}, {0, speed});
        stage.frames(8);
        EXPECT_TRUE(stage.shows(frame)) << frame;
    }
}

// The balls press on the cube from opposite sides, so both contacts fall in one frame and either
// could break it. The break is still credited once.
TEST(Cubes, ArePaidForOnceWhenTwoBallsBreakOneTogether) {
    ArenaStage stage;
    stage.addCube(arenaCentre, 1000);
    stage.addBall({6, 5.5f}, {0, 9}, bottomSide);
    stage.addBall({6, 6.5f}, {0, -9}, bottomSide);
    stage.frames(1);
    EXPECT_THAT(stage.reported().brokenCubes, ElementsAre(1, 0, 0, 0));
}

// After the end the ball still bounces off the cube; it is the damage that stops.
TEST(Cubes, TakeNoDamageOnceTheGameIsOver) {
    ArenaStage stage;
    stage.addCube(arenaCentre, 1000);
    stage.world().gameOverPhysx();
    const Ball& ball = stage.addBall({6, 5}, {0, 9}, bottomSide);
    stage.frames(8);
    EXPECT_LT(ball.velocity().y, 0);
    EXPECT_TRUE(stage.shows("box3d_n0_d0.png"));
}

// In the row y = 5 the distances from the middle, x = 6, are 3.5, 3 and 0, which is the order
// drawn after the far cube at y = 7. The cubes are spawned in another order.
TEST(Cubes, AreDrawnFromTheFarRowAndTheOutsideInwards) {
    ArenaStage stage;
    stage.world().spawnBoxes({{6, 5}, {3, 5}, {0.5f, 7}, {9.5f, 5}});
    std::vector<std::string> drawn;
    // Two cubes share the frame n3, so a suffix tells them apart. The limit of 470 lies just left
    // of the middle at 480, which leaves the cube at x = 6 without one.
    for (const SceneItem& item : stage.scene()) {
        if (item.name.starts_with("box3d"))
            drawn.push_back(item.name + (item.centre().x < 470 ? " left" : ""));
    }
    EXPECT_THAT(drawn, ElementsAre("box3d_n5_d0.png left", "box3d_n3_d0.png",
                                   "box3d_n3_d0.png left", "box3d_n0_d0.png"));
}

} // namespace
} // namespace quib
