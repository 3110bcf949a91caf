#include "platform/gl/gl_window.h"

#include <SDL.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks for good. Were it unloaded, the leak checker would take them for ours.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Platform {

GlWindow::GlWindow(Kind kind, const std::string& title, int width, int height) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads SDL's events without a window, so an interrupt must keep its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot reach a display: ") + SDL_GetError());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The cameras draw into buffers of their own, and the UI needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (kind == Kind::Desktop)
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window)
        Fail("Cannot open a window for OpenGL ES 3.0");
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        Fail("OpenGL ES 3.0 is not available");
}

GlWindow::~GlWindow() {
    Close();
}

int GlWindow::PixelWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_window, &width, nullptr);
    return width;
}

int GlWindow::PixelHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_window, nullptr, &height);
    return height;
}

void GlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(_window, _context);
}

void GlWindow::SetVerticalSync(bool isOn) {
    SDL_GL_SetSwapInterval(isOn ? 1 : 0);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

void GlWindow::Close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::Fail(const std::string& what) {
    const std::string message = what + ": " + SDL_GetError();
    Close();
    throw std::runtime_error(message);
}

} // namespace Platform
