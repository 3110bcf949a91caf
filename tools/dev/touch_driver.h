// Runs the engine with no window, on a manual clock, and touches it as a player would: through the real input queue
// and real hit testing. It knows nothing of the game; see game_driver.h for that.
//
// A step that cannot be done throws, saying why. Logged errors are kept for the caller to take.
#pragma once

#include <optional>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/component.h"

namespace Platform {
class OffscreenRenderer;
}

namespace Dev {

struct DriverOptions {
    /// Holds the saves and the preferences; empty for a temporary folder.
    std::string dataDir;
    std::uint64_t seed = 1;
    Engine::DateTime now = Engine::DateTime::From(2030, 1, 1, 9);
    Engine::Vec2 size{720, 1280};
    /// The device's language, such as "zh-CN".
    std::string language = "en";
    /// Guides new players, or not, whatever the game's configuration says; empty leaves that to it, which guides them.
    /// Off, so that a test or a tool that is not about the guides need not get through them.
    std::optional<bool> tutorial = false;
    /// When set, every touch that a guide asks for is pictured first, into this folder.
    std::string guideShots;
    /// The sign-in pops up when a prison is entered, as in the game. Off, so that a script need not close it.
    bool signInGreets = false;
    /// The seasonal event runs, which this build keeps closed.
    bool festivalOpen = false;
};

class TouchDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// While one lives, frames take that long, so that hours of play pass quickly.
    class LongFrames {
    public:
        LongFrames(TouchDriver& driver, double seconds)
            : _driver(driver), _before(std::exchange(driver._frameSeconds, seconds)) {}
        LongFrames(const LongFrames&) = delete;
        ~LongFrames() { _driver._frameSeconds = _before; }

    private:
        TouchDriver& _driver;
        double _before;
    };

    explicit TouchDriver(const DriverOptions& options = {});
    virtual ~TouchDriver();

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds. `what` completes "waited for ..." in the error.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double timeoutSeconds = 120);
    /// Pauses the app, moves the clocks and resumes.
    void Away(double seconds);

    /// Where a touch reaches the control with this object name, bound field name or path; none if hidden or covered.
    /// "row#2" is the third of several that can be reached, in the order of the tree.
    std::optional<Engine::Vec2> Locate(std::string_view name) const;
    /// The same, but throws when there is none.
    Engine::Vec2 Require(std::string_view name) const;
    void Tap(std::string_view name);
    void Hold(std::string_view name, double seconds);
    /// Positions are screen pixels from the bottom left.
    void TapAt(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.3);
    /// Moves one finger from `from` round `centre` by that many degrees, anticlockwise when they are above 0.
    void Turn(Engine::Vec2 centre, Engine::Vec2 from, float degrees, double seconds = 1);
    /// Pinches around the middle of the screen; a factor above 1 zooms in.
    void Zoom(float factor);
    /// Seeded random touches, most of them on controls.
    void Monkey(int touches);

    /// Draws this frame with the real renderer and writes a PNG.
    void Shot(const std::string& path);
    std::vector<std::string> Texts() const;
    /// Whether some visible text contains `part`.
    bool Shows(std::string_view part) const;
    std::vector<std::string> Controls() const;

    /// The errors logged since they were last taken, one a line.
    std::string TakeErrors();
    Engine::Log::Capture& Log() { return _log; }
    Engine::HeadlessHost& Host() { return _host; }
    Engine::Runtime& Runtime() { return *_runtime; }
    Platform::OffscreenRenderer& Renderer();

protected:
    /// Ends the run and begins an empty one on the same user folder.
    void RestartEngine();

private:
    void Press(Engine::Vec2 point, double seconds);
    int FramesIn(double seconds) const;

    double _frameSeconds = kFrameSeconds;
    Engine::Log::Capture _log;
    Engine::TempFolder _scratch;
    Engine::HeadlessHost _host;
    /// The data folder, as the game locks it, for the driver's whole life: restarts keep it.
    std::optional<Engine::FolderLock> _lock;
    std::uint64_t _seed;
    std::unique_ptr<Platform::OffscreenRenderer> _renderer;
    std::optional<Engine::Runtime> _runtime;
};

} // namespace Dev
