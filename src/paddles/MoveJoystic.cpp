/*
 * Turns touches into a steering target and clicks of a player's feature. The touch areas are
 * worked out once from the screen and the joystick's type. At most one finger steers and one
 * fires, each remembered by its id; a finger gets its role only in ccTouchesBegan and loses it
 * through drop or resetTempVars. steerTo stores the target in metres, and getTouchPosition hands
 * it out while a finger steers.
 */
#include "paddles/MoveJoystic.h"

#include "arena/PhysicsWorld.h"
#include "core/GameState.h"
#include "paddles/Player.h"

namespace quib {

namespace {

// In units of the interface.
constexpr float buttonLength = 127.5f;
constexpr float splitButtonLength = buttonLength * 0.7f;

// As fractions of the screen, from the player's own edge.
constexpr float touchDepth = 0.5f;
constexpr float bigDepth = 0.9f;
constexpr float splitTouchDepth = 0.25f;
constexpr float splitBigDepth = 0.45f;

/// The point of the viewer's own goal line that is drawn at `screenX` design pixels, in metres.
float metresAt(float screenX) {
    // The two ends of the goal line as drawn give a straight-line conversion: a point halfway
    // between them yields half of arenaSize. Points beyond the ends are not clamped here.
    const float left = GameEntity::getArenaCoordintae(0, 0, bottomSide).screenX;
    const float right = GameEntity::getArenaCoordintae(arenaSize, 0, bottomSide).screenX;
    return static_cast<float>(static_cast<double>(screenX - left) / (right - left) * arenaSize);
}

} // namespace

MoveJoystic::MoveJoystic(e_JoystickMoveTypes type, PhysicsWorld& world, int side)
    : m_type(type), m_world(world), m_side(side), m_areas(areasOf(type)) {
    setTouchEnabled(true);
}

// Each button area lies at the end where the steering distance is smallest: left on a single
// screen, at the bottom for splitPlayerOne and at the top for splitPlayerTwo.
MoveJoystic::Areas MoveJoystic::areasOf(e_JoystickMoveTypes type) {
    const ScreenMetrics ui = GameState::GetInstance()->uiMetrics();
    const Vec2 screen = ui.scaled(ui.virtualSize);
    if (type == e_JoystickMoveTypes::singleScreen) {
        return {{{}, {screen.x, screen.y * touchDepth}},
                {{}, {screen.x, screen.y * bigDepth}},
                {{}, {buttonLength * ui.scale.x, screen.y * touchDepth}}};
    }

    // On a screen 1000 pixels wide the strip takes 250 and the big one 450, so for splitPlayerOne
    // they begin at x = 750 and x = 550.
    const Vec2 strip{screen.x * splitTouchDepth, screen.y};
    const Vec2 bigStrip{screen.x * splitBigDepth, screen.y};
    const Vec2 button{strip.x, splitButtonLength * ui.scale.y};
    if (type == e_JoystickMoveTypes::splitPlayerOne) {
        const Vec2 corner{screen.x - strip.x, 0};
        return {{corner, strip}, {{screen.x - bigStrip.x, 0}, bigStrip}, {corner, button}};
    }
    return {{{}, strip}, {{}, bigStrip}, {{0, screen.y - button.y}, button}};
}

float MoveJoystic::getTouchPosition() const {
    // m_target keeps its last value after the finger is gone, so the finger has to be checked.
    return m_movementTouch ? m_target : Player::noTarget;
}

void MoveJoystic::ccTouchesBegan(std::span<const Touch> touches) {
    if (m_stopped)
        return;
    for (const Touch& touch : touches) {
        drop(touch.id); // its last end is lost if it came while the game was in the background
        if (!containsTouchLocation(touch))
            continue;
        // The first finger off the button steers. One on the button, or a further one anywhere in
        // the area while another steers, fires instead; if a finger already holds that role, the
        // new one is ignored.
        if (!m_movementTouch && !containsEnergyButtonTouchLocation(touch)) {
            m_movementTouch = touch.id;
            steerTo(touch.location);
        } else if (!m_featureTouch) {
            m_featureTouch = touch.id;
            // Sent once when the finger goes down, so holding it does not repeat the click.
            m_world.clickPlayerFeature(m_side);
        }
    }
}

void MoveJoystic::ccTouchesMoved(std::span<const Touch> touches) {
    // m_stopped needs no check here: stopping empties both ids, and an empty optional equals no
    // touch id.
    for (const Touch& touch : touches) {
        if (!containsBigTouchLocation(touch))
            continue;
        if (!containsTouchLocation(touch))
            drop(touch.id);
        else if (touch.id == m_movementTouch)
            steerTo(touch.location);
    }
}

void MoveJoystic::ccTouchesEnded(std::span<const Touch> touches) {
    for (const Touch& touch : touches)
        drop(touch.id);
}

bool MoveJoystic::containsTouchLocation(const Touch& touch) const {
    return m_areas.rect.contains(touch.location);
}

bool MoveJoystic::containsBigTouchLocation(const Touch& touch) const {
    return m_areas.rectBig.contains(touch.location);
}

bool MoveJoystic::containsEnergyButtonTouchLocation(const Touch& touch) const {
    return m_areas.rectEnergyBtn.contains(touch.location);
}

void MoveJoystic::setStopped(bool stopped) {
    m_stopped = stopped;
    // Done for both values, so a finger held through a pause does not steer on after it.
    resetTempVars();
}

void MoveJoystic::resetTempVars() {
    m_movementTouch.reset();
    m_featureTouch.reset();
}

void MoveJoystic::steerTo(Vec2 location) {
    const GameState& state = *GameState::GetInstance();
    const ScreenMetrics ui = state.uiMetrics();
    // Pixels from the left edge of the player's view. The turned views have no indent that way.
    float distance = location.y;
    if (m_type == e_JoystickMoveTypes::singleScreen)
        distance = location.x - ui.scaled(ui.indent).x;
    else if (m_type == e_JoystickMoveTypes::splitPlayerTwo)
        distance = ui.scaled(ui.virtualSize).y - location.y;
    // The division turns surface pixels into the design pixels that metresAt expects.
    m_target = metresAt(distance / state.gameMetrics().scale.x);
}

void MoveJoystic::drop(int touchId) {
    // An id that holds neither role matches nothing, so callers may pass any finger.
    if (touchId == m_movementTouch)
        m_movementTouch.reset();
    if (touchId == m_featureTouch)
        m_featureTouch.reset();
}

} // namespace quib
