#pragma once

namespace quib {

/// The game as the engine sees it: the three life-cycle hooks.
class Application {
public:
    virtual ~Application() = default;

    /// Pushes the first scene. Returns whether the game could start.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace quib
