#pragma once

#include "engine/GlWindow.h"

namespace quib {

/// Makes the process do without a display and a sound card. Call it before either is opened.
void useHeadlessDrivers();

/// A current OpenGL ES context that needs no display. It must outlive the engine that draws in it.
class OffscreenContext {
public:
    /// Throws `std::runtime_error`.
    OffscreenContext(int width, int height);

private:
    struct Drivers {
        Drivers() { useHeadlessDrivers(); }
    };

    Drivers m_drivers;
    GlWindow m_window;
};

} // namespace quib
