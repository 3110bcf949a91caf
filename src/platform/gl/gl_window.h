// An SDL window with a current OpenGL ES 3.0 context. It starts SDL's video subsystem and gives it back.
#pragma once

#include <string>

struct SDL_Window;

namespace Platform {

class GlWindow {
public:
    enum class Kind {
        Desktop,   ///< Resizable, at the display's full pixel density. It starts hidden, so that it can be placed.
        Offscreen, ///< Never shown; needs no display.
    };

    /// The size is in the desktop's points. Throws, saying why, when there is no display or no OpenGL ES 3.0.
    GlWindow(Kind kind, const std::string& title, int width, int height);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return _window; }
    int PixelWidth() const;
    int PixelHeight() const;

    void MakeCurrent();
    void SetVerticalSync(bool isOn);
    /// Shows what has been drawn.
    void Swap();

private:
    void Close();
    [[noreturn]] void Fail(const std::string& what);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Platform
