/*
 * Gestures become input calls with frames run between them, so the engine gets to process a press
 * before the move or release that follows it. Control names are resolved to screen points by
 * walking the scene tree from its roots, and those points then take the same press routine as raw
 * positions. Frame is the common step: it moves the host's clock, runs the engine once and throws
 * if the runtime has failed, which ends whatever wait or gesture was under way. Waits and gestures
 * given in seconds are converted to a number of frames, so they depend on the current frame
 * length.
 */
#include "dev/touch_driver.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/host.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/async.h"
#include "engine/ui/inspect.h"
#include "platform/gl/offscreen_renderer.h"
#include "platform/images/sdl_image_decoder.h"

#include <cmath>

namespace Dev {
namespace {

using Engine::Input;
using Engine::SceneObject;
using Engine::Vec2;

constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr double kTapSeconds = 0.05;

// An object can be found by its own name or by any name bound to it, so a script may use either.
bool AnswersTo(const SceneObject& object, std::string_view name) {
    return Engine::SameName(object.Name(), name) ||
           std::ranges::any_of(object.BoundNames(),
                               [name](std::string_view bound) { return Engine::SameName(bound, name); });
}

/// Each name of the path may skip levels, so "UI_MainPage/closeBtn" finds a button at any depth of that page.
void Collect(const SceneObject& object, std::span<const std::string_view> path, std::vector<Vec2>& points) {
    // An inactive object hides its whole subtree, so nothing below it is searched.
    if (!object.IsActiveInHierarchy())
        return;
    const bool matches = AnswersTo(object, path.front());
    // Only the last name of the path yields a point. If that object cannot be pressed, the search
    // goes on below it, where another object of the same name may be reachable; if it can, its
    // subtree is skipped, so it counts once.
    if (matches && path.size() == 1) {
        if (const std::optional<Vec2> point = Engine::Inspect::PressPoint(object))
            return points.push_back(*point);
    }
    // A match on an earlier name drops that name for the children; otherwise they get the path
    // unchanged, which is what lets levels be skipped. The path never becomes empty here, as the
    // call to front above requires.
    for (int i = 0; i < object.ChildCount(); ++i)
        Collect(object.Child(i), matches && path.size() > 1 ? path.subspan(1) : path, points);
}

} // namespace

TouchDriver::TouchDriver(const DriverOptions& options) : _seed(options.seed) {
    _host.assetFolder = Engine::BundledAssetFolder();
    _host.dataFolder = options.dataDir.empty() ? _scratch.Path() : options.dataDir;
    // Only a folder that is in use stops the driver. Any other failure to lock is logged as a
    // warning, and the driver goes on with no lock held.
    try {
        _lock.emplace(_host.dataFolder, Engine::kDataFolderLock);
    } catch (const Engine::FolderLock::InUse&) {
        throw Engine::Error("Gaolwick is already running with the folder " + _host.dataFolder +
                            ". Close that game first, or give this one another --data-dir.");
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string(error.what()) + ", so nothing keeps a second game off its saves");
    }
    _host.now = options.now;
    _host.screenSize = options.size;
    _host.language = options.language;
    RestartEngine();
}

// Defined here because the header only declares OffscreenRenderer, and the unique_ptr needs the
// full type to delete it.
TouchDriver::~TouchDriver() = default;

// The old runtime goes before the renderer and before its successor is built, so two never exist
// at once. The new one gets the same host and seed, and the renderer is made again only when asked
// for.
void TouchDriver::RestartEngine() {
    _runtime.reset();
    _renderer.reset();
    _runtime.emplace(_host, _seed);
    Engine::SetWorkersRepeatable(true);
    Engine::SetImageDecoder(std::make_shared<Platform::SdlImageDecoder>());
}

int TouchDriver::FramesIn(double seconds) const {
    // Rounds to the nearest frame: 0.05 s is 3 frames at 1/60 s each, but none when LongFrames has
    // made a frame last 1 s.
    return Engine::RoundToInt(seconds / _frameSeconds);
}

void TouchDriver::Frame() {
    _host.Advance(_frameSeconds);
    _runtime->RunFrame();
    if (_runtime->Failure())
        throw Engine::Error("The game gave up: " + *_runtime->Failure());
}

void TouchDriver::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames)
        Frame();
}

void TouchDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double timeoutSeconds) {
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // default 120 s allows 7200 frames at the usual length, with a last test after the final one.
    for (int frames = FramesIn(timeoutSeconds); !condition(); --frames) {
        if (frames <= 0)
            throw Engine::Error(Engine::Format("Waited {0} s in vain for {1}", timeoutSeconds, what));
        Frame();
    }
}

void TouchDriver::Away(double seconds) {
    _runtime->SetPaused(true);
    // The time passes in one jump with no frames run, however long it is; the single frame after
    // resuming lets the game react to it.
    _host.Advance(seconds);
    _runtime->SetPaused(false);
    Frame();
}

std::optional<Vec2> TouchDriver::Locate(std::string_view name) const {
    const std::size_t hash = name.find('#');
    // No suffix means the first match. A suffix that is not a number becomes -1, which the range
    // check at the end turns into no result.
    const long long index = hash == name.npos ? 0 : Engine::ParseInteger(name.substr(hash + 1)).value_or(-1);
    const std::vector<std::string_view> path = Engine::Split(name.substr(0, hash), "/");
    std::vector<Vec2> points;
    if (!path.empty())
        for (const Engine::Ref<SceneObject>& root : Engine::Scenes::Roots())
            Collect(*root, path, points);
    return index >= 0 && index < std::ssize(points) ? std::optional(points[index]) : std::nullopt;
}

Vec2 TouchDriver::Require(std::string_view name) const {
    if (const std::optional<Vec2> point = Locate(name))
        return *point;
    std::string reachable;
    for (const std::string& control : Controls())
        reachable += ' ' + control;
    throw Engine::Error(
        Engine::Format("\"{0}\" is missing, hidden or covered. These can be pressed:{1}", name, reachable));
}

// Runs a frame after the press and another after the release even when the time is 0. A tap at the
// usual frame length thus takes 1 + 3 + 1 = 5 frames.
void TouchDriver::Press(Vec2 point, double seconds) {
    Input::Instance().Press(kFinger, point);
    Frame();
    Wait(seconds);
    Input::Instance().Release(kFinger, point);
    Frame();
}

void TouchDriver::Tap(std::string_view name) {
    TapAt(Require(name));
}

void TouchDriver::Hold(std::string_view name, double seconds) {
    Press(Require(name), seconds);
}

void TouchDriver::TapAt(Vec2 point) {
    Press(point, kTapSeconds);
}

void TouchDriver::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::Instance().Press(kFinger, from);
    Frame();
    // At least one step, so that a very short drag still moves and the division below is never by
    // 0. The last step has the fraction 1 and so lands on the end point.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Instance().Move(kFinger, Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
    Input::Instance().Release(kFinger, to);
    Frame();
}

void TouchDriver::Turn(Vec2 centre, Vec2 from, float degrees, double seconds) {
    Input::Instance().Press(kFinger, from);
    Frame();
    const int frames = std::max(FramesIn(seconds), 1);
    Vec2 at = from;
    for (int frame = 1; frame <= frames; ++frame) {
        const float angle = degrees * Engine::kDegToRad * static_cast<float>(frame) / static_cast<float>(frames);
        // Each position is rotated from the starting point, not from the previous position, so
        // rounding errors do not add up. With the centre at (0, 0), a start at (100, 0) and 90
        // degrees, the finger ends at about (0, 100).
        const Vec2 arm = from - centre;
        at = centre +
             Vec2(arm.x * std::cos(angle) - arm.y * std::sin(angle), arm.x * std::sin(angle) + arm.y * std::cos(angle));
        Input::Instance().Move(kFinger, at);
        Frame();
    }
    Input::Instance().Release(kFinger, at);
    Frame();
}

void TouchDriver::Zoom(float factor) {
    constexpr int kFrames = 20;
    // Written as a negation so that NaN is refused too.
    if (!(factor > 0))
        throw Engine::Error("A zoom factor must be above 0");
    const Vec2 middle = _host.screenSize * 0.5f;
    Vec2 reach{_host.screenSize.x / 8, 0};
    Input& input = Input::Instance();
    input.Press(kFinger, middle - reach);
    input.Press(kSecondFinger, middle + reach);
    Frame();
    for (int frame = 0; frame < kFrames; ++frame) {
        // Twenty equal ratios multiply up to the whole factor. On a screen 720 wide each finger
        // starts 90 from the middle, and a factor of 2 leaves it about 180 away.
        reach *= std::pow(factor, 1.0f / kFrames);
        input.Move(kFinger, middle - reach);
        input.Move(kSecondFinger, middle + reach);
        Frame();
    }
    input.Release(kFinger, middle - reach);
    input.Release(kSecondFinger, middle + reach);
    Frame();
}

void TouchDriver::Monkey(int touches) {
    // A generator of its own, so that the monkey does not change what the game draws.
    Engine::RandomGenerator random(_seed * 7919 + static_cast<std::uint64_t>(Engine::Time::Frame()));
    auto anywhere = [&] { return Vec2{random.Value(), random.Value()} * _host.screenSize; };
    for (int touch = 0; touch < touches; ++touch) {
        const int roll = random.Range(0, 100);
        // Read again for each touch, since the one before may have opened or closed something.
        const std::vector<Engine::Inspect::SeenControl> controls = Engine::Inspect::PressableControls();
        if (roll < 65 && !controls.empty()) {
            const Vec2 point = controls[random.Range(0, static_cast<int>(controls.size()))].point;
            Press(point, roll < 3 ? 1 : 0);
        } else if (roll < 90) {
            Press(anywhere(), 0);
        } else if (roll < 98) {
            // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
            // open; two draws inside the call could swap the ends between compilers and spoil
            // repeatability.
            const Vec2 from = anywhere();
            Drag(from, anywhere(), 0.1);
        } else {
            Zoom(random.Range(0.5f, 2.0f));
        }
        // Mostly fast enough to land inside an animation, and now and then slow enough to let one end.
        Wait(random.Value() < 0.8f ? random.Range(0.0f, 0.1f) : 0.5f);
    }
}

// Created on first use, so a run that takes no pictures never makes one. RestartEngine destroys
// it, so a reference must not be kept across a restart.
Platform::OffscreenRenderer& TouchDriver::Renderer() {
    if (!_renderer)
        _renderer = std::make_unique<Platform::OffscreenRenderer>();
    return *_renderer;
}

void TouchDriver::Shot(const std::string& path) {
    Renderer().Capture(Engine::Rendering::Get().BuildFrame()).WritePng(path);
}

std::vector<std::string> TouchDriver::Texts() const {
    std::vector<std::string> texts;
    for (const Engine::Inspect::SeenText& seen : Engine::Inspect::VisibleTexts())
        texts.push_back(seen.text);
    return texts;
}

bool TouchDriver::Shows(std::string_view part) const {
    // An empty part is found in any text, so it only asks whether some text is visible.
    return std::ranges::any_of(Texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> TouchDriver::Controls() const {
    std::vector<std::string> names;
    for (const Engine::Inspect::SeenControl& control : Engine::Inspect::PressableControls())
        names.push_back(control.object->Name());
    return names;
}

std::string TouchDriver::TakeErrors() {
    std::string text;
    for (const std::string& line : _log.Take(Engine::Log::Level::Error))
        text += line + '\n';
    return text;
}

} // namespace Dev
