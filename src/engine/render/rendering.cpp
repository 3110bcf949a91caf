/*
 * Keeps the lists of renderers and cameras and turns them into one draw list per frame. Cameras
 * that draw into textures get their passes first, then the main camera, then come its overlay and
 * the UI. The same list is cleared and refilled by each `BuildFrame`, so the returned reference
 * shows a frame only until the next call.
 */
#include "engine/render/rendering.h"

#include "engine/core/error.h"
#include "engine/core/host.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/pass_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kPhoneWidthInInches = 2.7f;
/// Shaders get the time as a float, which would grow too coarse in a long session.
constexpr double kShaderTimePeriod = 1000 * kPi;

} // namespace

Rendering::Rendering() = default;
Rendering::~Rendering() = default;

Rendering& Rendering::Get() {
    return RunState<Rendering>();
}

void Rendering::SetQualityLevel(int level) {
    if (level < 0 || level >= std::ssize(kQualityLevels))
        throw Error("There is no quality level " + std::to_string(level));
    _qualityLevel = level;
}

float Rendering::ScreenDensity() const {
    const Vec2 size = GetHost().ScreenSize();
    // The shorter side makes the result the same upright or sideways: 1080 by 2400 gives 400
    // either way.
    return std::min(size.x, size.y) / kPhoneWidthInInches;
}

const DrawList& Rendering::BuildFrame() {
    const Vec2 size = GetHost().ScreenSize();
    _list.Clear();
    _list.width = RoundToInt(size.x);
    _list.height = RoundToInt(size.y);
    _list.renderScale = renderScale;
    _list.antialias = _qualityLevel > kMediumQuality;
    // The remainder is taken in double, before precision is lost. The period is 500 full turns, so
    // a sine of the time, or of a whole multiple of it, does not jump when the time wraps.
    _list.time = static_cast<float>(std::fmod(Time::Real(), kShaderTimePeriod));
    _list.globals = &_globals;

    for (const Camera* camera : _cameras)
        if (camera->targetTexture)
            AddPass(*camera);
    if (const Camera* main = MainCamera()) {
        AddPass(*main);
        AddOverlay(main->overlay);
        _list.worldUiViewProjection = _list.passes.back().viewProjection;
    }

    if (_uiSource)
        _uiSource(_list.ui);
    // Checked after the overlay and the UI source, as either may have added batches.
    if (!_list.uiShader && !_list.ui.Batches().empty())
        _list.uiShader = Shader::Load("Ui").get();
    return _list;
}

void Rendering::Add(Renderer& renderer) {
    renderer._slot = _renderers.size();
    _renderers.push_back(&renderer);
}

void Rendering::Remove(Renderer& renderer) {
    // The last renderer fills the gap: removing A from A, B, C leaves C, B. `PassBuilder`
    // remembers results by place, and the measurement number, unique among renderers, tells it
    // that another one stands there now.
    _renderers[renderer._slot] = _renderers.back();
    _renderers[renderer._slot]->_slot = renderer._slot;
    _renderers.pop_back();
}

Camera* Rendering::MainCamera() const {
    const auto drawsScreen = [](const Camera* camera) { return !camera->targetTexture; };
    // Searched from the back, so the last camera in the list that has no target texture wins.
    const auto found = std::find_if(_cameras.rbegin(), _cameras.rend(), drawsScreen);
    return found == _cameras.rend() ? nullptr : *found;
}

void Rendering::AddPass(const Camera& camera) {
    // Each pass keeps its own builder from frame to frame, because a builder compares the view
    // with its last one. They are held by pointer, as draws point to the particle mesh inside a
    // builder, which must not move when the vector grows.
    if (_builders.size() == _list.passes.size())
        _builders.push_back(std::make_unique<PassBuilder>());
    _builders[_list.passes.size()]->Build(camera, _renderers, _particleSystems, _list);
}

void Rendering::AddOverlay(const Color& color) {
    if (color.a <= 0)
        return;
    const auto corner = [&](int x, int y) {
        return UiVertex{.position = Vec3(x, y, 0), .color = ToColor32(color), .paint = UiPaint::Solid};
    };
    _list.ui.AddQuads({}, std::array{corner(0, 0), corner(0, _list.height), corner(_list.width, _list.height),
                                     corner(_list.width, 0)});
}

} // namespace Engine
