#pragma once

#include <cstdint>

struct SDL_Window;

namespace quib {

/// An SDL window with a current OpenGL ES 2.0 context, for as long as the object lives.
class GlWindow {
public:
    /// Throws `std::runtime_error`. `flags` are SDL's window flags.
    GlWindow(const char* title, int width, int height, std::uint32_t flags);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow() { close(); }

    SDL_Window* window() const { return m_window; }

private:
    void close();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace quib
