#include "engine/OffscreenContext.h"

#include <SDL.h>

namespace quib {

HeadlessDrivers::HeadlessDrivers() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The environment may still ask for another, such as "disk" to record the sound.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

OffscreenContext::OffscreenContext(int width, int height)
    : m_window("", width, height, SDL_WINDOW_HIDDEN) {}

} // namespace quib
