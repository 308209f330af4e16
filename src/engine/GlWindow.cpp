/*
 * Opens an SDL window with its OpenGL context, and undoes the steps in reverse order, also when
 * opening fails halfway.
 */
#include "engine/GlWindow.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace quib {

GlWindow::GlWindow(const char* title, int width, int height, std::uint32_t flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());

    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0); // X11 refuses the default, 1
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, flags | SDL_WINDOW_OPENGL);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context) {
        // Copied before `close`, whose SDL calls may replace the error text.
        const std::string reason = std::string("no OpenGL ES 2.0 window: ") + SDL_GetError();
        // The destructor does not run when a constructor throws.
        close();
        throw std::runtime_error(reason);
    }
}

void GlWindow::close() {
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace quib
