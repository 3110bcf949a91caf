/*
 * Translates SDL's mouse, wheel, finger and focus events into calls on the shared `Input`
 * instance. Mouse positions come in window points and pass through `FromPoints`; finger positions
 * come as fractions and go straight to `FromFractions`, so both end as pixels from the bottom
 * left. The left button acts as the pointer `Input::kMouse`, a finger as one numbered from its SDL
 * id.
 */
#include "platform/desktop/sdl_input.h"

#include "engine/input/input.h"
#include "platform/gl/gl_window.h"

#include <SDL.h>

namespace Platform {
namespace {

using Engine::Input;
using Engine::Vec2;

/// SDL counts from the top left; the engine counts pixels from the bottom left.
Vec2 FromFractions(float x, float y, const GlWindow& window) {
    return Vec2(x, 1 - y) * Vec2(window.PixelWidth(), window.PixelHeight());
}

// Points and pixels differ on dense displays, so the way leads over fractions of the window. The
// half aims at the middle of a point: with 100 points over 200 pixels of height, y = 0 becomes
// 0.005 and then pixel 199.
Vec2 FromPoints(int x, int y, const GlWindow& window) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.Handle(), &width, &height);
    const Vec2 fractions = (Vec2(x, y) + 0.5f) / Vec2(width, height);
    return FromFractions(fractions.x, fractions.y, window);
}

void ForwardFinger(const SDL_TouchFingerEvent& finger, const GlWindow& window) {
    // A touchpad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL's ids have 64 bits; the low 16 always fit the engine's int.
    const int pointer = static_cast<int>(finger.fingerId & 0xffff);
    const Vec2 position = FromFractions(finger.x, finger.y, window);
    if (finger.type == SDL_FINGERDOWN)
        Input::Instance().Press(pointer, position);
    else if (finger.type == SDL_FINGERUP)
        Input::Instance().Release(pointer, position);
    else
        Input::Instance().Move(pointer, position);
}

} // namespace

void ForwardInput(const SDL_Event& event, const GlWindow& window) {
    Input& input = Input::Instance();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Press(Input::kMouse, FromPoints(event.button.x, event.button.y, window));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Release(Input::kMouse, FromPoints(event.button.x, event.button.y, window));
        break;
    case SDL_MOUSEMOTION:
        input.Move(Input::kMouse, FromPoints(event.motion.x, event.motion.y, window));
        break;
    case SDL_MOUSEWHEEL:
        input.Wheel(FromPoints(event.wheel.mouseX, event.wheel.mouseY, window), event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        ForwardFinger(event.tfinger, window);
        break;
    case SDL_WINDOWEVENT:
        // A button let go over another window may never be reported here, so what is held ends
        // now.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.CancelAll();
        break;
    default:
        break;
    }
}

} // namespace Platform
