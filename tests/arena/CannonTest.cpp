/*
 * Checks the corner cannons: first the animation alone, frame by frame, then the cannons in the
 * world with their views, recoil and salute. The animation tests play each motion to its end with
 * playOut and compare the frames seen with a list written as runs. Motions follow one another on
 * the same object, so each starts where the last one stopped. The world tests step time and look
 * at picture names and the place of a shadow.
 */
#include "ArenaChecks.h"
#include "arena/CannonAnimation.h"

namespace quib {
namespace {

struct Motion {
    std::vector<int> frames; ///< Without repeats.
    float seconds = 0;
};

// Plays in steps of 1 ms until the animation reports its end, noting a frame only when it changes.
// The time is therefore exact to about one step, and an animation that never ended would keep this
// looping.
Motion playOut(CannonAnimation& animation) {
    constexpr float tick = 0.001f;
    Motion motion{{animation.frame()}};
    for (; animation.isPlaying(); motion.seconds += tick) {
        animation.update(tick);
        if (animation.frame() != motion.frames.back())
            motion.frames.push_back(animation.frame());
    }
    return motion;
}

/// The frames of runs, each from its first to its last.
std::vector<int> runs(std::initializer_list<std::pair<int, int>> ends) {
    // Runs may go down as well as up, and equal ends give a single frame: {100, 92} is nine
    // frames, {60, 60} is one.
    std::vector<int> frames;
    for (const auto& [first, last] : ends) {
        for (int i = 0; i <= std::abs(last - first); ++i)
            frames.push_back(first < last ? first + i : first - i);
    }
    return frames;
}

TEST(CannonAnimation, RisesAimsSwingsAndSinks) {
    CannonAnimation animation;
    const auto expectMotion = [&](const std::vector<int>& frames, float seconds) {
        const Motion motion = playOut(animation);
        EXPECT_EQ(motion.frames, frames);
        EXPECT_NEAR(motion.seconds, seconds, 0.002);
    };
    // Frame 60 aims straight along the diagonal. Positive steps go on from there by four frames
    // each, so step 7 rests at 60 + 28 = 88 and step 3 at 72. The negative side has its own frames
    // from 91 on, with step -7 at 104.
    animation.toBallSpawnFromDeactivatedState(7);
    expectMotion(runs({{0, 88}}), 1.265f);
    animation.lower();
    expectMotion(runs({{88, 0}}), 0.4f + 0.35f + 0.4575f);

    animation.toBallSpawnFromDeactivatedState(-7);
    expectMotion(runs({{0, 60}, {91, 104}}), 1.265f);
    animation.toBallSpawnFromActivatedState(0);
    // A raised cannon does not turn straight to its new aim. It swings past it to one side and
    // then the other before it settles on frame 60.
    expectMotion(runs({{104, 92}, {60, 90}, {89, 60}, {91, 101}, {100, 92}, {60, 60}}), 1.25f);
    animation.toBallSpawnFromActivatedState(3);
    expectMotion(runs({{60, 60}, {91, 104}, {103, 92}, {60, 82}, {81, 72}}), 0.8125f);
}

TEST(Cannon, EachViewShowsItsOwnFramesAndMirrorsTheAim) {
    ArenaStage stage({.secondSide = topSide});
    EXPECT_FALSE(stage.world().isCannonActivated(0));
    stage.world().cannonSpawnBall({.cornerId = 0, .angleStep = 7, .velocity = {1, 1}});
    EXPECT_TRUE(stage.world().isCannonActivated(0));
    // Rising and aiming take 1.265 s, so the cannon is busy at 1.2 s and free at 1.3 s. The same
    // aim is frame 88 in the near view and 119 in the view from the top side.
    stage.wait(1.2f);
    EXPECT_TRUE(stage.world().isCannonBusy(0));
    stage.wait(0.1f);
    EXPECT_FALSE(stage.world().isCannonBusy(0));
    EXPECT_TRUE(stage.shows("cannon_bot_anim0088.png"));
    EXPECT_TRUE(stage.shows("cannon_anim0119.png"));
}

TEST(Cannon, RecoilsAgainstItsAimAndComesBack) {
    ArenaStage stage;
    const auto shadow = [&] { return stage.views()[0].batch(Batch::features).children()[0]; };
    const Vec2 home = shadow()->position();
    stage.launchBall(0);
    stage.wait(0.08f);
    // Corner 0 fires up and to the right, so the recoil goes left and down.
    EXPECT_LT(shadow()->position().x, home.x - 5);
    EXPECT_LT(shadow()->position().y, home.y - 2);
    stage.wait(0.4f);
    // Compared exactly: even a small rest would add up over many shots.
    EXPECT_EQ(shadow()->position(), home);
}

TEST(Cannon, SalutesRaisedAndFiresItsConfettiOnceUp) {
    ArenaStage stage;
    const auto shadow = [&] { return stage.views()[0].batch(Batch::features).children()[1]; };
    const Vec2 home = shadow()->position();
    stage.world().fireCannonConfetti(1);
    stage.wait(0.4f);
    EXPECT_FALSE(stage.shows("particle_3.png"));
    stage.wait(0.1f);
    EXPECT_TRUE(stage.shows("particle_3.png"));
    // It leans back from the middle while it fires, to the right and down on the screen.
    stage.wait(0.5f);
    EXPECT_GT(shadow()->position().x, home.x + 5);
    EXPECT_LT(shadow()->position().y, home.y - 2);
    stage.wait(1);
    EXPECT_EQ(shadow()->position(), home);
    // After the salute the cannon stays raised at the straight aim, ready for the next launch.
    EXPECT_TRUE(stage.shows("cannon_bot_anim0060.png"));
    EXPECT_FALSE(stage.world().isCannonBusy(1));
}

} // namespace
} // namespace quib
