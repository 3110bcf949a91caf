/*
 * Copies what the system, SDL and the OpenGL driver report about the machine into the engine's
 * shared DeviceInfo, and gives the engine a callback that toggles full screen.
 */
#include "platform/desktop/describe_device.h"

#include "engine/core/device_info.h"
#include "platform/gl/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>

namespace Platform {
namespace {

std::string GlText(GLenum name) {
    // Null when the call fails, as it does without a current context.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : Engine::DeviceInfo::kUnknown;
}

void ToggleFullScreen(SDL_Window* window) {
    const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    // The desktop mode's flag contains the SDL_WINDOW_FULLSCREEN bit, so the test above recognises
    // it on the next toggle.
    SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace

void DescribeDevice(GlWindow& window) {
    Engine::DeviceInfo& device = Engine::DeviceInfo::Get();
    // If uname fails, these three fields keep what they held before.
    if (utsname system{}; uname(&system) == 0) {
        device.operatingSystem = std::string(system.sysname) + ' ' + system.release;
        device.processor = system.machine;
        device.name = system.nodename;
    }
    device.memoryMB = std::to_string(SDL_GetSystemRAM());
    device.processorCount = std::to_string(SDL_GetCPUCount());
    device.graphicsDevice = GlText(GL_RENDERER);
    device.graphicsApi = "OpenGL ES";
    device.graphicsApiVersion = GlText(GL_VERSION);
    device.graphicsVendor = GlText(GL_VENDOR);
    device.type = "Desktop";
    // The callback holds the bare SDL handle, which is why the window has to outlive it.
    device.toggleFullScreen = Engine::Callback<>::Unowned([handle = window.Handle()] { ToggleFullScreen(handle); });
}

} // namespace Platform
