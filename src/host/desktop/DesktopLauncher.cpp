/*
 * Runs the game in an SDL window. The loop takes waiting events first and, when there are none,
 * draws a frame or sleeps until one is due; while the engine is not animating, it blocks until an
 * event comes. Mouse and touch input share one path, which turns a fraction of the window into a
 * point on the game's surface through the same letterboxed viewport that drawing uses.
 */
#include "host/desktop/DesktopLauncher.h"

#include "engine/Assets.h"
#include "engine/Image.h"
#include "host/Game.h"

#include <SDL.h>
#include <chrono>
#include <glm/common.hpp>
#include <thread>

namespace quib {
namespace {

// The touch screen's fingers are never negative.
constexpr int leftButtonFinger = -2;
constexpr int rightButtonFinger = -3;

using Seconds = std::chrono::duration<double>;

double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Uint32 windowFlags(bool fullscreen) {
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vec2 sizeOf(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    // At least 1 each way, since touchWithMouse divides by the window's size.
    return glm::max(Vec2(width, height), 1.0f);
}

} // namespace

DesktopLauncher::DesktopLauncher(const EngineOptions& options, bool fullscreen)
    : m_window("Quib Tosk", options.width, options.height, windowFlags(fullscreen)),
      m_engine(options, m_host) {
    // With these off, SDL does not also send a touch as a mouse event or a mouse event as a touch,
    // which would reach the engine as a second finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput(); // or a tablet would raise its keyboard
    SDL_GL_SetSwapInterval(1);
    setIcon();
    m_engine.launch(makeGame());
}

void DesktopLauncher::run() {
    while (!m_closed && !m_engine.hasEnded()) {
        SDL_Event event;
        if (m_engine.isAnimating() ? SDL_PollEvent(&event) : SDL_WaitEvent(&event))
            handle(event);
        else
            runFrameOrSleep();
    }
}

void DesktopLauncher::setIcon() {
    m_engine.assets().load("icon.png", [this](const std::string& bytes) {
        Image icon = Image::decode(bytes);
        // The surface borrows the icon's pixels, 4 bytes each, so the image has to outlive it.
        // SDL_SetWindowIcon makes its own copy, and both can go afterwards.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            icon.row(0), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(m_window.window(), surface);
        SDL_FreeSurface(surface);
    });
}

void DesktopLauncher::runFrameOrSleep() {
    if (const std::optional<float> dt = m_clock.advance(now())) {
        m_engine.update(*dt);
        present();
    } else {
        std::this_thread::sleep_for(Seconds(m_clock.secondsUntilDue(now())));
    }
}

void DesktopLauncher::present() {
    m_engine.draw(viewport());
    SDL_GL_SwapWindow(m_window.window());
}

Rect DesktopLauncher::viewport() const {
    const Vec2 pixels = sizeOf(m_window.window(), SDL_GL_GetDrawableSize);
    const Vec2 room = pixels / m_engine.surfaceSize();
    // The tighter direction sets the scale. A surface of 1280 by 720 in 1600 by 1200 pixels has
    // room for 1.25 and 1.67, so it is shown at 1600 by 900, with bars of 150 above and below.
    const Vec2 size = glm::max(glm::round(m_engine.surfaceSize() * std::min(room.x, room.y)), 1.0f);
    return {glm::floor((pixels - size) / 2.0f), size};
}

void DesktopLauncher::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        m_closed = true;
        return;
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_KEYDOWN:
        return handleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleMouseButton(event.button);
    case SDL_MOUSEMOTION:
        return handleMouseMotion(event.motion);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event.tfinger);
    default:
        return;
    }
}

void DesktopLauncher::handleWindow(const SDL_WindowEvent& event) {
    const bool inBackground = !m_engine.isAnimating();
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && !inBackground) {
        m_engine.enterBackground();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED && inBackground) {
        m_engine.enterForeground();
        m_clock.reset();
    } else if (event.event == SDL_WINDOWEVENT_EXPOSED && inBackground) {
        // No frames run in the background, so an uncovered window is drawn again here, without an
        // update.
        present();
    }
}

void DesktopLauncher::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat)
        return;
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        m_engine.key(Key::back);
    else if (key == SDLK_MENU || key == SDLK_APPLICATION || key == SDLK_F1)
        m_engine.key(Key::menu);
}

void DesktopLauncher::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return;
    touchWithMouse(event.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                   event.button == SDL_BUTTON_LEFT ? leftButtonFinger : rightButtonFinger, event.x,
                   event.y);
}

void DesktopLauncher::handleMouseMotion(const SDL_MouseMotionEvent& event) {
    // One motion moves both fingers if both buttons are held. A press that touch refused put no
    // finger down, so dragging it does nothing.
    for (const int finger : {leftButtonFinger, rightButtonFinger})
        if (m_engine.isFingerDown(finger))
            touchWithMouse(TouchPhase::moved, finger, event.x, event.y);
}

void DesktopLauncher::handleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad also reports fingers, but not where on the screen they are.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN     ? TouchPhase::began
                             : event.type == SDL_FINGERMOTION ? TouchPhase::moved
                                                              : TouchPhase::ended;
    // The mask keeps the low 31 bits of SDL's 64-bit id, so the number is not negative and cannot
    // meet those of the mouse buttons.
    touch(phase, static_cast<int>(event.fingerId & SDL_MAX_SINT32), {event.x, event.y});
}

void DesktopLauncher::touchWithMouse(TouchPhase phase, int finger, int x, int y) {
    // Mouse events count in window units, which on a dense screen are larger than drawable pixels,
    // so they are divided by the window's size.
    const Vec2 pixelCentre = Vec2(x, y) + 0.5f;
    touch(phase, finger, pixelCentre / sizeOf(m_window.window(), SDL_GetWindowSize));
}

void DesktopLauncher::touch(TouchPhase phase, int finger, Vec2 place) {
    const Rect shown = viewport();
    // The place counts from the top but the viewport from the bottom: a quarter of the way down
    // 800 pixels is pixel 600.
    const Vec2 pixel =
        Vec2(place.x, 1 - place.y) * sizeOf(m_window.window(), SDL_GL_GetDrawableSize);
    // Only a press is refused on the bars. Moves and releases go through from there, so that a
    // finger already down can still be lifted.
    if (phase == TouchPhase::began && !shown.contains(pixel))
        return;
    // A finger cannot leave a screen, but a pointer can leave the surface in the heat of play.
    const Vec2 share = glm::clamp((pixel - shown.origin) / shown.size, 0.0f, 1.0f);
    const Touch one{finger, share * m_engine.surfaceSize()};
    m_engine.touch(phase, {&one, 1});
}

} // namespace quib
