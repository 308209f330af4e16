/*
 * Fires the features of human-steered paddles and checks what they do to balls, cubes and the
 * picture. A click either acts at once, as blast and beam do, or switches a lasting feature on and
 * the next click ends it, as with shield and magnet. Many checks follow the click without a frame
 * in between, so that they see the effect itself before movement or collisions blur it. Magnets
 * hold balls by physics joints, and counting those shows whether a ball is really held or
 * released.
 */
#include "PaddleStage.h"
#include "arena/Box3d.h"

#include <algorithm>
#include <box2d/b2_world.h>
#include <functional>
#include <glm/geometric.hpp>

namespace quib {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Feature : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, Feature, allSides);

/// Metres.
constexpr float onSlot = 0.1f;

int jointsOnBalls(PaddleStage& stage) {
    return stage.world().dynamicsWorld().GetJointCount() - 1; // the paddle has one
}

/// Balls that roll slowly through a magnet's reach.
std::vector<Ball*> scatterBalls(PaddleStage& stage, int count) {
    // The row is centred on the paddle with 0.8 m between balls: three of them lie at x -0.8, 0
    // and 0.8.
    std::vector<Ball*> balls;
    for (int i = 0; i < count; ++i)
        balls.push_back(
            &stage.ballAt({static_cast<float>(2 * i + 1 - count) * 0.4f, 3.5f}, {0, 1}));
    return balls;
}

TEST_P(Feature, BlastThrowsLandedBallsInReachTheHarderTheNearer) {
    PaddleStage stage(impulsePaddle, GetParam());
    // Impulses point from the middle of the side to the ball. At (-3, 4) the distance is 5 m and
    // the impulse 125, so its parts are -0.6 and 0.8 of that, -75 and 100. The next two balls are
    // out of reach, and the one at the very middle has no direction to be thrown in.
    const struct {
        Ball& ball;
        Vec2 impulse;
    } cases[] = {{stage.ballAt({0, 1.25f}), {0, 320}},
                 {stage.ballAt({-3, 4}), {-75, 100}},
                 {stage.ballAt({0, 6}), {0, 0}},
                 {stage.ballAt({4.5f, 4.5f}), {0, 0}},
                 {stage.ballAt({0, 0}), {0, 0}}};
    Ball& flying = stage.launchBall(GetParam());
    // Well within reach, so that it can be spared only because it is still flying.
    flying.body().SetTransform(toBox2d(stage.toArena({2, 2})), 0);
    const Vec2 flight = flying.velocity();
    stage.addCube(stage.toArena({1, 3}), 200);

    stage.click();
    for (const auto& [ball, impulse] : cases) {
        // The balls were at rest and no frame has run since the click, so velocity times mass is
        // exactly the impulse given.
        EXPECT_THAT(stage.velocityOf(ball) * ball.body().GetMass(), IsNear(impulse, 0.01f));
        EXPECT_EQ(ball.lastToucher(), impulse == Vec2(0) ? noSide : GetParam());
    }
    EXPECT_EQ(flying.velocity(), flight);
    EXPECT_EQ(flying.lastToucher(), noSide);
    EXPECT_EQ(stage.world().cubes().size(), 1u);

    stage.wait(0.25f);
    EXPECT_EQ(stage.count("p0imp.png"), 4);
    stage.wait(0.35f);
    EXPECT_EQ(stage.count("p0imp.png"), 0);
}

TEST_P(Feature, BeamReachesOnlyWhatIsAhead) {
    PaddleStage stage(cubesDestroyerPaddle, GetParam());
    // Four cubes: one ahead that breaks at once, one ahead that holds out for one shot, one too
    // far to the side and one too far away.
    stage.addCube(stage.toArena({0, 5}), 101);
    stage.addCube(stage.toArena({1, 4}), 100); // needs a second shot
    stage.addCube(stage.toArena({2.2f, 5}), 101);
    stage.addCube(stage.toArena({0, 6.5f}), 101);
    Ball& ahead = stage.ballAt({-1, 2.5f});
    Ball& beside = stage.ballAt({-3, 2.5f});
    // Drops earlier sounds, since the list below has to match exactly.
    stage.events();

    stage.click();
    EXPECT_EQ(stage.world().cubes().size(), 3u);
    EXPECT_GT(stage.velocityOf(ahead).y, 0);
    EXPECT_EQ(ahead.lastToucher(), GetParam());
    EXPECT_EQ(beside.velocity(), Vec2(0));
    EXPECT_THAT(stage.sounds(), ElementsAre("sfx_feature_cubedestroeyr.ogg"));

    // The first shot pushed this ball towards the cubes. With it gone, the second shot alone can
    // account for the next broken cube.
    ahead.ballisOutOfGame();
    stage.wait(0.3f);
    stage.click();
    EXPECT_EQ(stage.world().cubes().size(), 2u);
    // Cubes broken by the beam are not credited to the side.
    EXPECT_EQ(stage.reported().brokenCubes[GetParam()], 0);
}

TEST(Impulses, DrawTheRingThatSetOffFirstInFront) {
    // Ring 0 leads: the blast's has grown the most, the beam's has flown farthest and shrunk most.
    const struct {
        int kind;
        float after; // seconds, while all four are seen
        bool leaderIsLargest;
    } cases[] = {{impulsePaddle, 0.3f, true}, {cubesDestroyerPaddle, 0.2f, false}};
    for (const auto& [kind, after, leaderIsLargest] : cases) {
        PaddleStage stage(kind);
        stage.click();
        stage.wait(after);
        std::vector<float> widths; // back to front
        for (const SceneItem& item : stage.scene()) {
            if (item.name == "p0imp.png")
                widths.push_back(item.box.size.x);
        }
        // Comes first because an empty list also counts as sorted.
        ASSERT_EQ(widths.size(), 4u) << "kind " << kind;
        // What is drawn last lies in front, so the leader's width must end the list: the largest
        // for the blast, the smallest for the beam.
        if (leaderIsLargest)
            EXPECT_TRUE(std::ranges::is_sorted(widths)) << "kind " << kind;
        else
            EXPECT_TRUE(std::ranges::is_sorted(widths, std::greater{})) << "kind " << kind;
    }
}

TEST_P(Feature, ShieldsReturnBallsOnlyWhileOn) {
    PaddleStage stage(shieldPaddle, GetParam());
    for (const bool on : {true, false}) {
        // The first click switches the shields on, the second switches them off.
        stage.click();
        EXPECT_EQ(stage.shows("p0protectLeft.png"), on);
        for (const float x : {-1.9f, 1.9f}) {
            Ball& ball = stage.ballAt({x, 1.5f}, {0, -8});
            // At 8 m/s a ball covers 1.6 m in this time, enough to cross the 1.5 m to the side.
            // The two balls come down left and right of the paddle.
            stage.wait(0.2f);
            EXPECT_EQ(stage.velocityOf(ball).y > 0, on);
            EXPECT_EQ(ball.lastToucher(), on ? GetParam() : noSide);
        }
    }
}

TEST_P(Feature, MagnetCarriesFiveBallsAndThrowsThem) {
    PaddleStage stage(magnetPaddle, GetParam());
    std::vector<Ball*> held = scatterBalls(stage, 7);
    stage.click();
    stage.frames(5);
    // Besides sorting out the free balls, the predicate removes them from the arena, so that they
    // can neither be caught later nor knock held ones off their places.
    std::erase_if(held, [](Ball* ball) {
        const bool free = ball->magnetHolder() == noSide;
        if (free)
            ball->ballisOutOfGame();
        return free;
    });
    ASSERT_EQ(held.size(), 5u);

    // The middle of the side is at 6 m, so the paddle ends a metre to its right. The two seconds
    // or so also let the balls settle, and their places are then taken relative to the moved
    // paddle.
    stage.steer(7, 120);
    std::vector<Vec2> places;
    for (const Ball* ball : held)
        places.push_back(stage.positionOf(*ball) - Vec2(stage.offset(), 0));
    EXPECT_THAT(places, testing::UnorderedElementsAre(
                            IsNear(Vec2(0, 1.6f), onSlot), IsNear(Vec2(0.75f, 1.5f), onSlot),
                            IsNear(Vec2(-0.75f, 1.5f), onSlot), IsNear(Vec2(1.5f, 1.25f), onSlot),
                            IsNear(Vec2(-1.5f, 1.2f), onSlot)));

    stage.click();
    EXPECT_EQ(jointsOnBalls(stage), 0);
    EXPECT_THAT(stage.sounds(), Contains("sfx_feature_impulsewave.ogg"));
    for (std::size_t i = 0; i < held.size(); ++i) {
        // The throw weakens with the square of the distance: from the place at (0, 1.6) it is 500
        // / 2.56, about 195, straight ahead. The places were noted in the order of the held balls,
        // so one index serves both.
        const Vec2 impulse = withLength(places[i], 500 / glm::dot(places[i], places[i]));
        EXPECT_THAT(stage.velocityOf(*held[i]) * held[i]->body().GetMass(), IsNear(impulse, 5.0f));
        EXPECT_EQ(held[i]->previousToucher(), GetParam());
    }
}

TEST(Magnet, PassesOverBallsThatAreFarFlyingOrFresh) {
    PaddleStage stage(magnetPaddle);
    // About 6.4 m from the paddle, beyond the magnet's reach.
    Ball& far = stage.ballAt({4.5f, 4.5f}, {0, 6});
    Ball& flying = stage.launchBall(0);
    flying.body().SetTransform({4, 2}, 0);
    Ball& fresh = stage.ballAt({1, 3}, {0, 6});
    stage.click();
    // A ball has to be in play for a moment before it can be caught: after two frames it is still
    // free, after the third it is held.
    stage.frames(2);
    EXPECT_EQ(jointsOnBalls(stage), 0);
    stage.frames(1);
    EXPECT_EQ(fresh.magnetHolder(), bottomSide);
    EXPECT_EQ(far.magnetHolder(), noSide);
    EXPECT_EQ(flying.magnetHolder(), noSide);
}

TEST(Magnet, LetsGoWithoutAThrowHoweverElseItEnds) {
    // The endings take no captures, so that they convert to plain function pointers.
    const std::pair<const char*, void (*)(PaddleStage&)> endings[] = {
        {"freeze", [](PaddleStage& stage) { stage.paddle().setFrozenFor(5); }},
        {"change", [](PaddleStage& stage) { stage.changeKind(shieldPaddle); }},
        {"defeat", [](PaddleStage& stage) { stage.world().setPlayerIDoutOfGame(bottomSide); }},
        {"restart", [](PaddleStage& stage) { stage.restart(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        PaddleStage stage(magnetPaddle);
        const std::vector<Ball*> balls = scatterBalls(stage, 3);
        stage.click();
        // Gives the balls time to come to rest on their places. Otherwise the speed check below
        // could not tell a throw from leftover movement.
        stage.wait(1);
        ASSERT_EQ(jointsOnBalls(stage), 3);

        end(stage);
        // The pointers are read after a restart too, so the balls must outlive it.
        for (const Ball* ball : balls) {
            EXPECT_EQ(ball->magnetHolder(), noSide);
            EXPECT_EQ(ball->body().GetJointList(), nullptr);
            EXPECT_LT(glm::length(ball->velocity()), 1);
        }
        EXPECT_FALSE(stage.shows("p0mag.png"));
        // Runs on with the released balls, for a reference left behind would show up only in later
        // frames.
        stage.wait(1);
    }
}

// Two held balls are lost in different ways, one taken out of the game and one changed by a bonus,
// before the magnet is switched off. The last part ends with balls still held, so the destruction
// of the stage is itself the check.
TEST(Magnet, OutlivesItsBallsAndMayEndWithTheScene) {
    PaddleStage stage(magnetPaddle);
    const std::vector<Ball*> balls = scatterBalls(stage, 3);
    stage.click();
    stage.wait(1);
    balls[0]->ballisOutOfGame();
    balls[1]->setAppliedBonusOptions(BonusSettings::getBonusParameters(bonusType::ringSplit));
    stage.wait(1);
    stage.click();
    EXPECT_EQ(jointsOnBalls(stage), 0);

    stage.wait(0.3f);
    scatterBalls(stage, 2);
    stage.click();
    stage.frames(5);
    // Balls left over from the first part may be caught as well, hence at least two.
    EXPECT_GE(jointsOnBalls(stage), 2);
}

} // namespace
} // namespace quib
