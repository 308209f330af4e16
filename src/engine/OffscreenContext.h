#pragma once

#include "engine/GlWindow.h"

namespace quib {

/// Makes the process do without a display and a sound card, if it is made before they are opened.
struct HeadlessDrivers {
    HeadlessDrivers();
};

/// A current OpenGL ES context that needs no display. It must outlive the engine that draws in it.
class OffscreenContext {
public:
    /// Throws `std::runtime_error`.
    OffscreenContext(int width, int height);

private:
    HeadlessDrivers m_drivers;
    GlWindow m_window;
};

} // namespace quib
