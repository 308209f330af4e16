/*
 * Steps a ball's bounce clock by hand and checks the height, the landing flags and the floor
 * sounds that come of it. A test starts a jump with newBallSpawn, may cut it short with
 * populateCollision, and moves time on through heightAfter. The sounds are read from the stage,
 * which gathers them over the whole test.
 */
#include "arena/BallBounce.h"

#include "support/Stage.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

class BallBounceTest : public testing::Test {
protected:
    // The clock moves before the height is read, so passing 0 reads the present height.
    float heightAfter(float seconds) {
        bounce.ballUpdate(seconds);
        return bounce.getCurrentBallBounceHeightByAccumulatedTime();
    }

    // Declared before the bounce, so that it is built first and destroyed last.
    Stage stage;
    BallBounce bounce;
};

TEST_F(BallBounceTest, ALaunchIsFiveShrinkingArcsWithASoundAtEachFloorTouch) {
    // The clock starts at 0.07 s in an arc of 0.49 s, where 98 * (1 - (0.175 / 0.245)^2) = 48. The
    // apex is therefore 0.175 s away, between the two checks.
    bounce.newBallSpawn(48, 98);
    EXPECT_NEAR(heightAfter(0), 48, 0.01);
    EXPECT_NEAR(heightAfter(0.174f), 98, 0.01);
    EXPECT_FALSE(bounce.isPastFirstApex());
    heightAfter(0.002f);
    EXPECT_TRUE(bounce.isPastFirstApex());
    EXPECT_FALSE(bounce.hasLanded());

    // The next arc lasts 3/4 as long, 0.3675 s, and rises 9/16 as high, 55.125.
    EXPECT_NEAR(heightAfter(0.244f + 0.3675f / 2), 55.125, 0.01);
    EXPECT_TRUE(bounce.hasLanded());
    EXPECT_FLOAT_EQ(bounce.getNextMaxHeight(), 55.125f);

    // From the second apex 0.821 s of bouncing remain, so 81 steps end just inside the fifth arc,
    // and 0.02 s more end it.
    for (int i = 0; i < 81; ++i)
        EXPECT_GE(heightAfter(0.01f), 0);
    EXPECT_NEAR(bounce.getNextMaxHeight(), 9.811, 0.001);
    EXPECT_EQ(heightAfter(0.02f), 0);
    EXPECT_EQ(bounce.getNextMaxHeight(), 0);
    EXPECT_EQ(heightAfter(1), 0);
    EXPECT_EQ(stage.events().sounds, std::vector<std::string>(5, "sfx_ball_surface.ogg"));
}

TEST_F(BallBounceTest, AJumpStartsWhereItsFirstArcRisesThroughTheStartHeight) {
    const struct {
        float start, peak, clock;
    } cases[] = {
        {48, 98, 0.07f},
        {72, 112, 0.11f},
        {0, 80, 0},
        {30, 20, 0.07f},
        // Two steps of the search miss by nearly as much; the parabola's rounding decides.
        {10, 20, 0.01f},
        {36, 61, 0.06f},
    };
    for (const auto& [start, peak, clock] : cases) {
        bounce.newBallSpawn(start, peak);
        EXPECT_FLOAT_EQ(bounce.ballUpdate(0), clock) << start << " to " << peak;
    }
}

// At 0.1 s the ball is at its apex of 40. The fall takes another 0.1 s, so halfway through it has
// lost a quarter of the height and is at 30.
TEST_F(BallBounceTest, AHitLeavesOneFallFromThePresentHeight) {
    bounce.newBallSpawn(0, 40);
    heightAfter(0.1f);
    bounce.populateCollision();
    EXPECT_NEAR(heightAfter(0.05f), 30, 0.01);
    EXPECT_THAT(stage.events().sounds, testing::IsEmpty());
    EXPECT_EQ(heightAfter(0.051f), 0);

    // A hit on a ball that already lies on the floor makes no second landing sound.
    bounce.populateCollision();
    EXPECT_EQ(heightAfter(0.01f), 0);
    EXPECT_EQ(stage.events().sounds.size(), 1);
}

TEST_F(BallBounceTest, OddJumpsStayNumbers) {
    bounce.newBallSpawn(30, 20);
    EXPECT_NEAR(heightAfter(0), 30, 0.2);

    // An arc without height has no length either. Dividing by that would give NaN, which never
    // equals 0.
    bounce.newBallSpawn(0, 0);
    bounce.populateCollision();
    EXPECT_EQ(heightAfter(0), 0);
}

} // namespace
} // namespace quib
