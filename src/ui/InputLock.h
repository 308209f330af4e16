#pragma once

namespace quib {

class Node;

/// Tells a menu when to drop its input: during a transition, or after it has handed over.
class InputLock {
public:
    /// The timers run on `owner`, which must own the lock.
    explicit InputLock(Node& owner) : m_owner(owner) {}

    /// Locks for 0.4 s. This is a flag, not a count: an earlier timer may end it sooner.
    void disableTouchForTransitionTime();
    /// Locks until `release`; no timer lifts it.
    void hold() { m_held = true; }
    void release();

    bool isLocked() const { return m_held || m_inTransition; }
    bool isHeld() const { return m_held; }

private:
    void enableTouchAfterTransitionDone() { m_inTransition = false; }

    Node& m_owner;
    bool m_inTransition = false;
    bool m_held = false;
};

} // namespace quib
