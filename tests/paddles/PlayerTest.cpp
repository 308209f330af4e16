/*
 * Puts paddles into a real arena and checks how they move, freeze, drop out, restart, change kind
 * and are drawn. The tests that depend on the side run once for each and give positions as that
 * side's player sees them; toArena and seenFrom convert to and from the world's axes, so one set
 * of numbers serves all sides. Steering only names a target that the paddle then chases, so
 * positions are checked after enough frames to arrive. The last tests read the sprites of one or
 * two views.
 */
#include "PaddleStage.h"
#include "core/Random.h"

#include <box2d/b2_world.h>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The parameter is the side on which the paddle under test stands.
class PlayerOnSide : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, PlayerOnSide, allSides);

/// Everything in the Box2D world and the scene that a paddle could leave behind.
std::array<int, 4> inventory(ArenaStage& stage) {
    const b2World& world = stage.world().dynamicsWorld();
    return {world.GetBodyCount(), world.GetProxyCount(), world.GetJointCount(), Node::aliveCount()};
}

TEST_P(PlayerOnSide, SpeedFollowsTheDistanceToTheTarget) {
    PaddleStage stage(basicPaddle, GetParam());
    // The paddle starts at 6, and its speed is 20 per metre of distance: 5.5 gives -0.5 * 20 =
    // -10. It is capped at 85, as the target 11 would otherwise give 5 * 20 = 100. At 6.04 the
    // distance is too small to move at all.
    const std::pair<float, float> speedByTarget[] = {
        {6.04f, 0}, {6.0625f, 1.25f}, {5.5f, -10}, {11, 85}, {0, -85}, {Player::noTarget, 0}};
    for (const auto& [target, speed] : speedByTarget) {
        stage.paddle().movePlayerTo(target);
        const Vec2 velocity = fromBox2d(stage.paddle().body().GetLinearVelocity());
        // toArena maps points, so it shifts as well as turns. Adding the velocity to the mapped
        // origin lets both sides of the comparison share that shift.
        EXPECT_THAT(stage.toArena({}) + velocity, IsNear(stage.toArena({speed, 0}), 1e-3f))
            << target;
    }
}

TEST_P(PlayerOnSide, StaysOnItsLineBetweenTheCornerStops) {
    PaddleStage stage(shieldPaddle, GetParam());
    // The targets 13 and -1 lie beyond the ends of the line, so the paddle runs into a stop and
    // rests there. Both stops must be equally far from the middle.
    stage.steer(13, 30);
    const float end = stage.offset();
    EXPECT_GT(end, 2.5f);
    EXPECT_LT(end, 4.0f);
    stage.steer(-1, 30);
    EXPECT_NEAR(stage.offset(), -end, 0.05f);

    // Shields that open inside a stop push the paddle back, not through.
    stage.click();
    stage.steer(-1, 60);
    EXPECT_GT(stage.offset(), -end - 0.05f);
    // Getting back to the middle shows that the push neither wedged the paddle nor moved it off
    // its line.
    stage.steer(6, 30);
    EXPECT_THAT(stage.paddle().position(), IsNear(stage.toArena({}), 0.06f));
}

TEST_P(PlayerOnSide, IceWidensThePaddleUntilItThaws) {
    PaddleStage stage(basicPaddle, GetParam());
    stage.paddle().setFrozenFor(5);
    // At 8 m/s the ball needs at most 0.25 s for its 2 m, so the check at 0.3 s comes after the
    // impact. At 1.28 m from the middle it meets the ice, but would miss the bare paddle.
    Ball& blocked = stage.ballAt({1.28f, 2}, {0, -8});
    stage.wait(0.3f);
    EXPECT_GT(stage.velocityOf(blocked).y, 0);

    // Winning thaws the paddle early: only 0.3 s of the 5 have passed, yet a ball just as far out
    // now gets by and counts against this side.
    stage.paddle().setPlayerWinner();
    stage.ballAt({-1.28f, 2}, {0, -8});
    stage.wait(0.6f);
    EXPECT_EQ(stage.world().getPlayersScores()[GetParam()], 1);
}

TEST(Player, FreezeIgnoresSteeringAndIsNotLengthened) {
    PaddleStage stage(basicPaddle);
    // A target 0.1 m away sets 2 m/s, which the freeze then leaves to run down. Without slowing,
    // the paddle would go 8 m in these 4 s.
    stage.paddle().movePlayerTo(6.1f);
    stage.paddle().setFrozenFor(5);
    stage.steer(0, 4 * 60);
    EXPECT_NEAR(stage.offset(), 2, 0.1f) << "it coasts from 2 m/s";
    // The first freeze has 1 s left and must end between the checks at 4.95 s and 5.05 s. Had this
    // call started it anew, it would last until 9 s.
    stage.paddle().setFrozenFor(5);
    stage.wait(0.95f);
    EXPECT_TRUE(stage.paddle().isFrozen());
    EXPECT_THAT(stage.sounds(), ElementsAre("sfx_bonus_frozenin.ogg"));

    stage.wait(0.1f);
    EXPECT_FALSE(stage.paddle().isFrozen());
    EXPECT_THAT(stage.sounds(), ElementsAre("sfx_bonus_frozenout.ogg"));
    stage.steer(5, 30);
    EXPECT_NEAR(stage.offset(), -1, 0.06f);
}

TEST(Player, OutOfTheGameItStaysUnseenAndUntouchedUntilTheRestart) {
    PaddleStage stage(magnetPaddle);
    stage.world().setPlayerIDoutOfGame(bottomSide);
    // None of these calls may show while the side is out: there is no ice, sound or gauge, and the
    // energy stays at the magnet's 50. The paddle is parked 12 m outside its line.
    stage.paddle().setFrozenFor(5);
    stage.paddle().bonusAddsFeatureEnergy(30);
    stage.changeKind(shieldPaddle);
    stage.frames(5);
    EXPECT_FALSE(stage.paddle().isFrozen());
    EXPECT_NEAR(stage.energy(), 50, 0.1f);
    EXPECT_THAT(stage.paddle().position(), IsNear(Vec2(6, -12), 0.0f));
    EXPECT_FALSE(stage.shows("energyGaugeBack.png"));
    EXPECT_THAT(stage.sounds(), IsEmpty());

    // The restart takes up the kind that was chosen meanwhile, with the shield's sprite and its
    // 70. The ball below must bounce, which shows that the body is back on its line.
    stage.restart();
    stage.start();
    EXPECT_TRUE(stage.shows("p0_O_U_0.png"));
    EXPECT_TRUE(stage.shows("energyGaugeBack.png"));
    EXPECT_NEAR(stage.energy(), 70, 0.1f);
    Ball& ball = stage.ballAt({0, 2}, {0, -8});
    stage.wait(0.3f);
    EXPECT_GT(stage.velocityOf(ball).y, 0);
    EXPECT_THAT(stage.paddle().position(), IsNear(Vec2(6, 0), 0.01f));
}

TEST(Player, RestartTakesTheTuningOfTheSameKindAnew) {
    PaddleStage stage(impulsePaddle, rightSide, PaddleStage::autopilot);
    shipParameters next = PaddlesSettings::getShipParameters(impulsePaddle);
    next.minSpeedAI = 2;
    next.aiVision = 100;
    next.featureStartEnergy = 20;
    setOpponent(stage.settings(), rightSide, next);
    // Only the world is restarted. ArenaStage::restart would restart the settings as well, and
    // they now hold the changed parameters.
    stage.world().restartGame();

    EXPECT_EQ(stage.energy(), 20);
    stage.ballAt({2, 5.5f}, {0, -1}); // beyond the old vision
    stage.frames(2);
    // A paddle on the right moves along y. It reaches the new least speed of 2 only if it also
    // sees the ball, so this covers both changes.
    EXPECT_NEAR(stage.paddle().body().GetLinearVelocity().y, 2, 0.05f);
}

TEST(Player, ChangesAndRestartsLeaveNothingBehind) {
    PaddleStage stage(basicPaddle, leftSide);
    const auto restartWithBasicOpponents = [&] {
        for (const int side : {rightSide, topSide})
            setOpponent(stage.settings(), side, PaddlesSettings::getShipParameters(basicPaddle));
        stage.world().restartGame();
    };
    // The first count follows the same restart as the last one, so that a difference in opponents
    // cannot pass for a leak.
    restartWithBasicOpponents();
    const auto before = inventory(stage);

    // The first half changes kinds only, and the second half also restarts after each change. With
    // n kinds the last round takes (2n - 1 + 1) % n = 0, so the final count is made with kind 0.
    for (int round = 0; round < 2 * paddleKindCount; ++round) {
        stage.changeKind((round + 1) % paddleKindCount);
        if (round >= paddleKindCount)
            restartWithBasicOpponents();
        stage.start();
        stage.ballAt({0.5f, 3}, {0, -5});
        stage.click();
        stage.frames(10);
    }
    restartWithBasicOpponents();
    EXPECT_EQ(inventory(stage), before);
}

/// One frame's worth of what players, cannons and bonuses might do.
void meddle(ArenaStage& stage) {
    const int side = randomBelow(sideCount);
    Player& paddle = stage.world().paddle(side);
    stage.world().movePlayerTo(side, static_cast<float>(randomBelow(13)));
    // Of 60 equally likely draws one freezes, one adds energy, two use the feature and two fire a
    // ball. The other 54 leave it at the steering above.
    switch (randomBelow(60)) {
    case 0:
        return paddle.setFrozenFor(1);
    case 1:
        return paddle.bonusAddsFeatureEnergy(30);
    case 2:
    case 3:
        return paddle.clickPlayerFeature();
    case 4:
    case 5:
        stage.launchBall(side);
    }
}

TEST_P(PlayerOnSide, EveryKindKeepsToItsLineThroughRoughPlay) {
    for (int kind = 0; kind < paddleKindCount; ++kind) {
        PaddleStage stage(kind, GetParam());
        for (int side = rightSide; side < sideCount; ++side)
            setOpponent(stage.settings(), side, PaddlesSettings::getShipParameters(kind));
        stage.world().restartGame();
        stage.start();
        stage.addBonus(bonusType::allBallsSplit, arenaCentre);

        // Twenty seconds of play for each kind, at 60 frames a second.
        for (int frame = 0; frame < 20 * 60; ++frame) {
            meddle(stage);
            stage.frames(1);
            for (int side = 0; side < sideCount; ++side) {
                // Seen from its own side, a paddle has its place along the line in x and its
                // distance from the line in y. The assertions are fatal, so a stray paddle is
                // reported once and not in every later frame.
                const Vec2 point = seenFrom(stage.world().paddle(side).position(), side);
                ASSERT_NEAR(point.x, arenaSize / 2, 3) << "kind " << kind << ", side " << side;
                // Box2D resolves the impact of a fast ball without the joint, for that one step.
                ASSERT_NEAR(point.y, 0, 0.2f) << "kind " << kind << ", side " << side;
            }
        }
    }
}

TEST(PaddleSprites, EachViewShowsThePaddleFromItsOwnSide) {
    PaddleStage stage(invisiblePaddle, leftSide);
    // The one paddle has a sprite and a shadow in both views, with a frame and an opacity of its
    // own in each.
    EXPECT_EQ(stage.find("g2_O_U_0.png").value().opacity, 95);
    EXPECT_EQ(stage.find("shadow0_view0.png").value().opacity, 61);
    EXPECT_EQ(stage.find("g2_I_L_1.png").value().opacity, 35);
    EXPECT_EQ(stage.find("shadow0_view1.png").value().opacity, 22);

    // To its player's right is towards player one, who sees it grow.
    const float ownSize = stage.find("g2_O_U_0.png")->box.size.x;
    const float sideSize = stage.find("g2_I_L_1.png")->box.size.x;
    stage.steer(9, 30);
    EXPECT_NEAR(stage.find("g2_O_U_0.png")->box.size.x, ownSize, 0.01f);
    EXPECT_GT(stage.find("g2_I_L_1.png")->box.size.x, sideSize * 1.1f);
}

TEST(PaddleSprites, HitsLightTheHighlightOrTheIce) {
    PaddleStage stage(basicPaddle);
    // A hit lays a second sprite of the same frame over the lasting one, so two are counted after
    // 0.2 s and one again after 0.4 s.
    const auto hitAndCount = [&](std::string_view frame) {
        stage.paddle().contact();
        stage.wait(0.2f);
        const int during = stage.count(frame);
        stage.wait(0.2f);
        return std::pair(during, stage.count(frame));
    };
    EXPECT_EQ(hitAndCount("g0_O_U_0.png"), std::pair(2, 1));
    stage.paddle().setFrozenFor(1);
    // Under ice the hit doubles the ice instead. Both counts fall within the 1 s of the freeze,
    // and the wait that follows outlasts it.
    EXPECT_EQ(hitAndCount("i0_O_U_0.png"), std::pair(2, 1));
    stage.wait(1);
    EXPECT_EQ(stage.count("i0_O_U_0.png"), 0);
    stage.changeKind(magnetPaddle);
    EXPECT_EQ(hitAndCount("g3_I_U_0.png"), std::pair(2, 1));
}

TEST(PaddleSprites, StartIconsNameTheOthersInSplitScreenOnlyBeforePlay) {
    PaddleStage stage(basicPaddle, topSide);
    const auto icons = [&] {
        return std::array{stage.count("mMenuFreeGamesCntrPlayer.png"),
                          stage.count("mMenuFreeGamesCntrPlayer2.png"),
                          stage.count("mMenuFreeGamesCntrAI.png")};
    };
    for (int match = 0; match < 2; ++match) {
        stage.restart();
        // Each of the two views names the three other paddles: the other human and two computer
        // players. That makes 1, 1 and 2 * 2 = 4.
        EXPECT_THAT(icons(), ElementsAre(1, 1, 4));
        stage.world().removePlayersIcons();
        stage.wait(0.6f);
        EXPECT_THAT(icons(), ElementsAre(0, 0, 0));

        stage.start();
        stage.changeKind(match == 0 ? magnetPaddle : shieldPaddle);
        EXPECT_THAT(icons(), ElementsAre(0, 0, 0)) << "after a change of kind";
    }
}

} // namespace
} // namespace quib
