#pragma once

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/GlWindow.h"
#include "host/desktop/DesktopHost.h"

#include <SDL_events.h>

namespace quib {

/// Plays the game in a window: turns the mouse, the touch screen and the keyboard into fingers
/// and device keys, and paces the frames.
class DesktopLauncher {
public:
    /// Throws `std::runtime_error` where no window can be opened.
    DesktopLauncher(const EngineOptions& options, bool fullscreen);

    /// Returns when the game ends or the window is closed.
    void run();

private:
    void setIcon();
    void runFrameOrSleep();
    void present();
    /// Where the surface lies in the window's pixels, letterboxed.
    Rect viewport() const;

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleMouseMotion(const SDL_MouseMotionEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void touchWithMouse(TouchPhase phase, int finger, int x, int y);
    /// `place` is a fraction of the window, from its upper-left corner.
    void touch(TouchPhase phase, int finger, Vec2 place);

    GlWindow m_window;
    DesktopHost m_host;
    Engine m_engine;
    FrameClock m_clock;
    bool m_closed = false;
};

} // namespace quib
