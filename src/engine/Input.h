#pragma once

#include "engine/Geometry.h"

#include <span>
#include <vector>

namespace quib {

struct Touch {
    int id = 0;
    Vec2 location{}; ///< Surface pixels from the lower-left corner.
};

enum class TouchPhase { began, moved, ended, cancelled };
enum class Key { back, menu };

/// Takes single touches: it hears of the rest of those that it claims when they begin.
///
/// Like the other two handlers it is removed when it is destroyed; registering or removing it
/// twice is harmless, also from inside a handler.
class TargetedTouchHandler {
public:
    virtual bool ccTouchBegan(const Touch& touch) = 0;
    virtual void ccTouchMoved(const Touch& /*touch*/) {}
    virtual void ccTouchEnded(const Touch& /*touch*/) {}
    virtual void ccTouchCancelled(const Touch& /*touch*/) {}

protected:
    ~TargetedTouchHandler() { stopTargetedTouches(); }

    /// Lower priorities are asked first, and the last registered first among equals. A touch that
    /// a swallowing handler claims reaches nobody after it.
    void startTargetedTouches(int priority, bool swallows);
    void stopTargetedTouches();
};

/// Takes every touch that no targeted handler swallowed.
class MultiTouchHandler {
public:
    virtual void ccTouchesBegan(std::span<const Touch> /*touches*/) {}
    virtual void ccTouchesMoved(std::span<const Touch> /*touches*/) {}
    /// Also called for touches that the system cancels.
    virtual void ccTouchesEnded(std::span<const Touch> /*touches*/) {}

protected:
    ~MultiTouchHandler() { setMultiTouchEnabled(false); }

    void setMultiTouchEnabled(bool enabled);
};

/// Takes the two device keys.
class KeyHandler {
public:
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

protected:
    ~KeyHandler() { setKeysEnabled(false); }

    void setKeysEnabled(bool enabled);
};

/// Hands the host's touches and keys to the registered handlers.
class InputDispatcher {
public:
    void touch(TouchPhase phase, std::span<const Touch> touches);
    void key(Key key);

private:
    friend class TargetedTouchHandler;
    friend class MultiTouchHandler;
    friend class KeyHandler;

    struct Targeted {
        TargetedTouchHandler* handler;
        int priority;
        bool swallows;
        std::vector<int> claimed;
    };

    Targeted* find(const TargetedTouchHandler* handler);
    /// These two return whether the touch is the handler's.
    bool offer(TargetedTouchHandler* handler, const Touch& touch);
    bool follow(TargetedTouchHandler* handler, TouchPhase phase, const Touch& touch);
    /// Returns whether the touch was swallowed.
    bool dispatchTargeted(TouchPhase phase, const Touch& touch);

    std::vector<Targeted> m_targeted; // in the order they are asked
    std::vector<MultiTouchHandler*> m_multiTouch;
    std::vector<KeyHandler*> m_keys;
};

} // namespace quib
