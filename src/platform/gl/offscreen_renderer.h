// The real renderer with no display, for screenshots and tests.
#pragma once

#include "platform/gl/gl_renderer.h"
#include "platform/gl/gl_window.h"

namespace Platform {

class OffscreenRenderer {
public:
    /// Throws, saying why, when OpenGL ES 3.0 is not available.
    OffscreenRenderer() : _window(GlWindow::Kind::Offscreen, "Offscreen", 1, 1) {}
    ~OffscreenRenderer() { _window.MakeCurrent(); }

    /// The picture that the list describes, at the list's size.
    Image Capture(const Engine::DrawList& list) {
        _window.MakeCurrent();
        return _renderer.Capture(list);
    }

private:
    GlWindow _window;
    GlRenderer _renderer;
};

} // namespace Platform
