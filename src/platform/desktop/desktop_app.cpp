#include "platform/desktop/desktop_app.h"

#include "engine/audio/audio_device.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/rendering.h"
#include "engine/runtime.h"
#include "platform/audio/open_al_device.h"
#include "platform/desktop/describe_device.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/sdl_input.h"
#include "platform/desktop/window_placement.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/gl_window.h"
#include "platform/images/sdl_image_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <utility>

namespace Platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// The share of the display's height that a new window takes, which leaves room for its title bar.
constexpr float kDisplayShare = 0.92f;
constexpr int kMinWidth = 270;
constexpr int kMinHeight = 480;
/// A new window is no smaller than this where the display can hold it: the size that a display 720 high gives.
constexpr WindowSize kLeastFirstSize{372, 662};
/// The limit when the game asks for none, since a driver may ignore vertical sync.
constexpr int kFastestFrameRate = 240;

void FitToDisplay(GlWindow& window) {
    const Engine::Vec2 design = Engine::Screen::kDesignSize;
    SDL_Rect usable{};
    const bool known =
        SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window.Handle()), 0), &usable) == 0;
    const WindowSize size = known ? FirstWindowSize({usable.w, usable.h}, design.x / design.y, kDisplayShare,
                                                    kLeastFirstSize, {kMinWidth, kMinHeight})
                                  : kLeastFirstSize;
    SDL_SetWindowSize(window.Handle(), size.width, size.height);
    SDL_SetWindowMinimumSize(window.Handle(), kMinWidth, kMinHeight);
    SDL_SetWindowPosition(window.Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

/// A window that has grown past the display's edge is brought back onto it, whole.
void KeepOnItsDisplay(GlWindow& window) {
    SDL_Window* handle = window.Handle();
    if ((SDL_GetWindowFlags(handle) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0)
        return;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(handle), 0), &usable) != 0)
        return;
    WindowRect now;
    SDL_GetWindowPosition(handle, &now.x, &now.y);
    SDL_GetWindowSize(handle, &now.width, &now.height);
    const WindowRect kept = KeepOnDisplay(now, {usable.x, usable.y, usable.w, usable.h}, kMinWidth, kMinHeight);
    if (kept.width != now.width || kept.height != now.height)
        SDL_SetWindowSize(handle, kept.width, kept.height);
    if (kept.x != now.x || kept.y != now.y)
        SDL_SetWindowPosition(handle, kept.x, kept.y);
}

class App {
public:
    App(GlWindow& window, const DesktopOptions& options)
        : _window(window), _host(window, options.userFolder), _runtime(_host, std::random_device()()),
          _afterPresent(options.afterPresent) {
        Engine::SetImageDecoder(std::make_shared<SdlImageDecoder>());
        Engine::SetAudioDevice(_audio);
        if (!_audio)
            Engine::Log::Warning("No sound device could be opened, so the game runs silent");
        DescribeDevice(window);
        // Only the default: a quality that the player has chosen is applied over it.
        if (_renderer.IsSoftware())
            Engine::Rendering::Get().SetQualityLevel(Engine::Rendering::kMediumQuality);
    }

    /// Gives the reason when the game has failed.
    std::optional<std::string> Run(void (*start)()) {
        start();
        while (!_runtime.WantsToQuit() && HandleEvents()) {
            const SteadyClock::time_point frameStart = SteadyClock::now();
            _host.ReadScreenSize();
            _runtime.RunFrame();
            Present();
            if (_afterPresent && !_afterPresent())
                break;
            KeepToFrameRate(frameStart);
        }
        return _runtime.Failure();
    }

private:
    /// False once the window is asked to close. While the app is paused this sleeps until the next event.
    bool HandleEvents() {
        SDL_Event event;
        while (_runtime.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            // The window's own close request ends the game too: SDL adds a quit only when it takes the window for the
            // last one, and a message box or another window of the process would stop it.
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
                return false;
            if (event.type == SDL_WINDOWEVENT)
                HandleWindowEvent(event.window);
            ForwardInput(event, _window);
        }
        return true;
    }

    void HandleWindowEvent(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            KeepOnItsDisplay(_window);
        if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN)
            SetPaused(true);
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                 event.event == SDL_WINDOWEVENT_SHOWN)
            SetPaused(false);
    }

    void SetPaused(bool isPaused) {
        _runtime.SetPaused(isPaused);
        if (_audio)
            _audio->SetSuspended(isPaused);
    }

    void Present() {
        Engine::Rendering& rendering = Engine::Rendering::Get();
        if (const bool sync = rendering.verticalSync; std::exchange(_verticalSync, sync) != sync)
            _window.SetVerticalSync(sync);
        _renderer.Draw(rendering.BuildFrame());
        _window.Swap();
    }

    void KeepToFrameRate(SteadyClock::time_point frameStart) {
        const Engine::Rendering& rendering = Engine::Rendering::Get();
        const int rate = rendering.targetFrameRate > 0 ? rendering.targetFrameRate : kFastestFrameRate;
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / rate));
    }

    GlWindow& _window;
    GlRenderer _renderer;
    DesktopHost _host;
    /// Null when the machine has no sound.
    std::shared_ptr<OpenAlDevice> _audio = OpenAlDevice::Open();
    Engine::Runtime _runtime;
    std::optional<bool> _verticalSync;
    std::function<bool()> _afterPresent;
};

} // namespace

int RunDesktopApp(const DesktopOptions& options, void (*start)()) {
    // The engine gets fingers and the mouse apart, so SDL must not make one out of the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // Two games on one folder would write over each other's saves: the second one leaves it untouched.
    const std::string dataFolder = DesktopHost::DataFolderOf(options.userFolder);
    std::optional<Engine::FolderLock> lock;
    try {
        lock.emplace(dataFolder, Engine::kDataFolderLock);
    } catch (const Engine::FolderLock::InUse&) {
        const std::string running = options.title + " is already running with the folder " + dataFolder + ".";
        const std::string advice = "Close that game first, or start this one with another --data-dir.";
        Engine::Log::Error(running + " " + advice);
        // The box does not wrap its lines. An X server without the common fonts, such as a bare virtual one, has
        // nothing to draw it with.
        const std::string box = options.title + " is already running with the folder\n" + dataFolder +
                                ".\n\nClose that game first, or start this one\nwith another --data-dir.";
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options.title.c_str(), box.c_str(), nullptr) != 0)
            Engine::Log::Warning(std::string("The message cannot be shown in a box: ") + SDL_GetError());
        return 1;
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string(error.what()) + ", so nothing keeps a second game off its saves");
    }

    std::optional<GlWindow> window;
    std::optional<std::string> failure;
    try {
        window.emplace(GlWindow::Kind::Desktop, options.title, kMinWidth, kMinHeight);
        FitToDisplay(*window);
        SDL_ShowWindow(window->Handle());
        failure = App(*window, options).Run(start);
    } catch (const std::exception& error) {
        failure = error.what();
        Engine::Log::Error(options.title + " cannot run. " + *failure);
    }
    if (failure && window)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options.title.c_str(), failure->c_str(), window->Handle());
    return failure ? 1 : 0;
}

} // namespace Platform
