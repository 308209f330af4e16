#pragma once

#include "engine/Layer.h"

#include <optional>

namespace quib {

class PhysicsWorld;

/// Where on the screen a joystick lies, and along which axis it reads a finger.
enum class e_JoystickMoveTypes {
    singleScreen,   ///< The lower half, from left to right.
    splitPlayerOne, ///< The right strip, upwards.
    splitPlayerTwo, ///< The left strip, downwards.
};

/// The invisible touch area in which one finger steers a paddle and another fires its feature.
///
/// A match adds one for each human, anywhere in its scene. It starts out stopped.
class MoveJoystic final : public Layer {
public:
    MoveJoystic(e_JoystickMoveTypes type, PhysicsWorld& world, int side);

    // Each of the four forgets the fingers that are down: they must be put down anew.
    void start() { setStopped(false); }
    void onResume() { setStopped(false); }
    void onPause() { setStopped(true); }
    void gameOver() { setStopped(true); }

    int side() const { return m_side; }
    /// The target for `PhysicsWorld::movePlayerTo`, also while no finger steers.
    float getTouchPosition() const;

private:
    /// In surface pixels.
    struct Areas {
        Rect rect;          ///< The touch area: only here is a finger taken up.
        Rect rectBig;       ///< A finger that slides from the touch area into this one is let go.
        Rect rectEnergyBtn; ///< The part of the touch area that fires and never steers.
    };

    static Areas areasOf(e_JoystickMoveTypes type);

    void ccTouchesBegan(std::span<const Touch> touches) override;
    void ccTouchesMoved(std::span<const Touch> touches) override;
    void ccTouchesEnded(std::span<const Touch> touches) override;

    bool containsTouchLocation(const Touch& touch) const;
    bool containsBigTouchLocation(const Touch& touch) const;
    bool containsEnergyButtonTouchLocation(const Touch& touch) const;

    void setStopped(bool stopped);
    /// Forgets the fingers that are down.
    void resetTempVars();
    void steerTo(Vec2 location);
    void drop(int touchId);

    e_JoystickMoveTypes m_type;
    PhysicsWorld& m_world;
    int m_side;
    Areas m_areas;
    std::optional<int> m_movementTouch;
    std::optional<int> m_featureTouch;
    float m_target = 0;
    bool m_stopped = true;
};

} // namespace quib
