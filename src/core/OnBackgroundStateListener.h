#pragma once

namespace quib {

/// Hears that the game has been in the background. It is told on the way back, before any frame.
class OnBackgroundStateListener {
public:
    virtual void HandleOnBackgroundNotification() = 0;

protected:
    ~OnBackgroundStateListener() = default;
};

} // namespace quib
