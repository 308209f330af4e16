/*
 * Sends touches to the on-screen joystick and checks where the paddle goes and whether its feature
 * fires. Touches are in surface pixels, while the joystick answers in metres along its paddle's
 * side, or with Player::noTarget when no finger steers. Most steering tests hand that answer to
 * the world themselves, frame by frame, and project the paddle back to the surface to compare it
 * with the finger. The later tests follow the roles of several fingers through lifting, sliding,
 * cancelling and pausing.
 */
#include "paddles/MoveJoystic.h"

#include "PaddleStage.h"
#include "match/HelloWorld.h"
#include "support/MatchStage.h"

namespace quib {
namespace {

using enum e_JoystickMoveTypes;

// The stage's root owns the joystick, so the reference is good for as long as the stage keeps it.
MoveJoystic& addJoystick(ArenaStage& stage, e_JoystickMoveTypes type, int side) {
    auto* joystick = stage.root().add<MoveJoystic>(10, type, stage.world(), side);
    joystick->start();
    return *joystick;
}

/// Where a player's view draws a point of the arena.
Vec2 onSurface(const ArenaStage& stage, int player, Vec2 point) {
    const MatchView& view = stage.views()[player];
    return view.layer().toSurface()(view.place(view.project(point)));
}

// A target has to be given anew before every frame. Half a second is enough for the paddles to
// arrive, whatever the shape of the surface.
void play(ArenaStage& stage, std::initializer_list<const MoveJoystic*> joysticks) {
    for (int frame = 0; frame < 30; ++frame) {
        for (const MoveJoystic* joystick : joysticks)
            stage.world().movePlayerTo(joystick->side(), joystick->getTouchPosition());
        stage.frames(1);
    }
}

const EngineOptions surfaces[] = {{960, 640}, {1280, 720}, {1024, 768}, {2400, 1080}, {800, 800}};

/// The paddle stops within 0.05 m of its target, and a side is about as long as its view is wide.
float tolerance(float viewWidth) {
    // The factor 0.06 leaves a little room above the 0.05 m. With a side of 12 m, a view 960
    // pixels wide allows 4.8 pixels.
    return viewWidth * 0.06f / arenaSize;
}

TEST(MoveJoystic, BringsThePaddleUnderTheFinger) {
    for (const EngineOptions& surface : surfaces) {
        ArenaStage stage({.engine = surface});
        const MoveJoystic& joystick = addJoystick(stage, singleScreen, bottomSide);
        const Vec2 size = stage.surfaceSize();
        stage.down(0, size * Vec2(0.5f, 0.2f));
        // One target lies left of the middle and one right of it, so the paddle has to turn round
        // in between.
        for (const float share : {0.35f, 0.68f}) {
            stage.move(0, size * Vec2(share, 0.2f));
            play(stage, {&joystick});
            EXPECT_NEAR(onSurface(stage, playerOne, stage.world().paddle(0).position()).x,
                        size.x * share, tolerance(size.x))
                << surface.width;
        }
    }
}

// Here the sides run up the surface, so the heights are compared. Player one's finger is in the
// right half and player two's in the left, each at a height of its own, so that mixed-up fingers
// would be noticed.
TEST(MoveJoystic, SteersBothHalvesOfASplitScreenAtOnce) {
    for (const EngineOptions& surface : surfaces) {
        for (const int side : {rightSide, topSide, leftSide}) {
            SCOPED_TRACE(testing::Message() << surface.width << " wide, side " << side);
            ArenaStage stage({.secondSide = side, .engine = surface});
            const MoveJoystic& first = addJoystick(stage, splitPlayerOne, bottomSide);
            const MoveJoystic& second = addJoystick(stage, splitPlayerTwo, side);
            const Vec2 size = stage.surfaceSize();
            stage.down(0, size * Vec2(0.9f, 0.35f));
            stage.down(1, size * Vec2(0.1f, 0.62f));
            play(stage, {&first, &second});
            EXPECT_NEAR(onSurface(stage, playerOne, stage.world().paddle(0).position()).y,
                        size.y * 0.35f, tolerance(size.y));
            EXPECT_NEAR(onSurface(stage, playerTwo, stage.world().paddle(side).position()).y,
                        size.y * 0.62f, tolerance(size.y));
        }
    }
}

TEST(MoveJoystic, ATouchMovesThePaddleInTheVeryNextFrameOfAMatch) {
    MatchStage match;
    match.start();
    match.down(0, {649, 100}); // two metres to the right
    match.frames(1);
    // It starts at 6, and a touch that took effect a frame later would still leave it there.
    EXPECT_GT(match.layer().world().paddle(bottomSide).position().x, 6.6f);
}

TEST(MoveJoystic, TheButtonFiresAndDoesNotSteer) {
    // The two points of a case are one pixel apart, on either side of the button's edge.
    const struct {
        e_JoystickMoveTypes type;
        int side;
        Vec2 onButton;
        Vec2 besideButton;
    } cases[] = {{singleScreen, bottomSide, {127, 300}, {128, 300}},
                 {splitPlayerOne, bottomSide, {730, 89}, {730, 90}},
                 {splitPlayerTwo, topSide, {230, 551}, {230, 550}}};
    for (const auto& [type, side, onButton, besideButton] : cases) {
        PaddleStage stage(shieldPaddle, side);
        const MoveJoystic& joystick = addJoystick(stage, type, side);
        // The tap ends before the button is pressed, so the press comes from a first finger and
        // not from a second one, which would fire anywhere.
        stage.tap(besideButton);
        EXPECT_FALSE(stage.isRunning());
        stage.down(0, onButton);
        EXPECT_TRUE(stage.isRunning());
        EXPECT_EQ(joystick.getTouchPosition(), Player::noTarget);
    }
}

class Fingers : public testing::Test {
protected:
    bool steers() const { return joystick.getTouchPosition() != Player::noTarget; }

    // Each shot toggles the shield: after one it is running, after two it is off again. It must be
    // declared before the joystick, whose initializer uses it.
    PaddleStage stage{shieldPaddle};
    MoveJoystic& joystick = addJoystick(stage, singleScreen, bottomSide);
};

TEST_F(Fingers, TheSecondFiresAndTheThirdDoesNothing) {
    stage.down(0, {480, 100});
    stage.down(1, {800, 100});
    stage.down(2, {700, 100});
    // The finger that fired may slide about, but the target stays with the first finger at 6.
    stage.move(1, {900, 100});
    EXPECT_TRUE(stage.isRunning());
    EXPECT_FLOAT_EQ(joystick.getTouchPosition(), 6);

    stage.up(1, {900, 100});
    EXPECT_TRUE(stage.isRunning());
    // Lifting does not fire, but it frees the second place, so this press fires again and switches
    // the shield off.
    stage.down(1, {800, 100});
    EXPECT_FALSE(stage.isRunning());
}

TEST_F(Fingers, SlidingOutLetsGoButJumpingOutDoesNot) {
    stage.down(0, {480, 100});
    // A step that lands far above the steering area changes nothing: the target stays at 6 and the
    // finger keeps steering.
    stage.move(0, {900, 600});
    EXPECT_FLOAT_EQ(joystick.getTouchPosition(), 6);
    stage.move(0, {960, 100});
    EXPECT_NEAR(joystick.getTouchPosition(), 11.6805f, 1e-3f);

    // This one lands just above the area and lets go. Coming back does not take hold again, nor
    // does a finger that first went down out there.
    stage.move(0, {480, 330});
    stage.move(0, {480, 100});
    EXPECT_FALSE(steers());
    stage.down(1, {480, 330});
    stage.move(1, {480, 100});
    EXPECT_FALSE(steers());
}

TEST_F(Fingers, CancelledOnesMakeWayForNewOnes) {
    stage.down(0, {480, 100});
    stage.down(1, {50, 100});
    stage.touch(TouchPhase::cancelled, 0, {480, 100});
    stage.touch(TouchPhase::cancelled, 1, {50, 100});
    EXPECT_FALSE(steers());

    // Finger 2 can steer only if the cancelled finger 0 has given up its place. Otherwise it would
    // count as a second finger and fire.
    stage.down(2, {300, 100});
    stage.down(3, {50, 100});
    EXPECT_TRUE(steers());
    EXPECT_FALSE(stage.isRunning()) << "switched on by finger 1 and off by finger 3";
}

TEST_F(Fingers, APauseForgetsThemAndTakesNone) {
    stage.down(0, {480, 100});
    joystick.onPause();
    stage.down(1, {50, 100});
    stage.down(2, {300, 100});
    joystick.onResume();
    // Finger 0 was down before the pause and finger 2 came during it. Both move after it, and
    // neither may steer.
    stage.move(0, {500, 100});
    stage.move(2, {500, 100});
    EXPECT_FALSE(steers());
    EXPECT_FALSE(stage.isRunning());
}

} // namespace
} // namespace quib
