/*
 * Steps an emitter in real time and draws its particles as quads of one picture. A step or a clear
 * invalidates the mesh, and BuildMesh then makes it anew from the particles as they stand. The
 * attractor and the fade areas touch only what is drawn, never the emitter's own particles.
 */
#include "engine/ui/ui_particles.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Gives each effect a seed of its own, so that two alike do not move in step.
struct EffectSeeds {
    std::uint64_t next = 1;
};

} // namespace

REGISTER_COMPONENT(UiParticles);

UiParticles::UiParticles() : Graphic(false), _emitter(RunState<EffectSeeds>().next++) {
    _settings.flat = true;
    _settings.size = Vec2(24);
    _settings.speed = Vec2(120);
}

void UiParticles::Clear() {
    _emitter.Clear();
    InvalidateMesh();
}

void UiParticles::OnEnable() {
    if (_playOnEnable)
        Play();
}

void UiParticles::OnDisable() {
    Stop();
    Clear();
}

void UiParticles::OnUpdate() {
    // The step in which the last particle dies still invalidates the mesh, so nothing stale stays
    // once this returns early.
    if (!_emitter.IsAlive())
        return;
    _emitter.Step(_settings, std::min(Time::UnscaledDelta(), Time::kMaxStep));
    InvalidateMesh();
}

void UiParticles::BuildMesh(UiMesh& mesh, float pixelsPerUnit) {
    if (_emitter.Particles().empty())
        return;
    const Vec2 pictureSize = _sprite ? _sprite.Size() : Vec2(1);
    // The scale suits a particle `size.y` wide: at 2 pixels per unit, 32 units across a picture 64
    // wide give 2 * 32 / 64 = 1.
    const AtlasRegion picture = _sprite.Region(pixelsPerUnit * _settings.size.y / pictureSize.x);
    const Vec2 goal = _attractor ? Object().InverseTransformPoint(_attractor->Position()) : Vec3(0);
    std::vector<Rect> fadeAreas;
    for (const Rect& area : _fadeAreas) {
        const Vec2 a = Object().InverseTransformPoint(Vec3(area.min, 0));
        const Vec2 b = Object().InverseTransformPoint(Vec3(area.max, 0));
        // Sorted again, as a mirrored object swaps the corners.
        fadeAreas.push_back({glm::min(a, b), glm::max(a, b)});
    }
    const auto isOverArea = [&](const Rect& picture) {
        return std::ranges::any_of(fadeAreas, [&](const Rect& area) { return !picture.Intersection(area).IsEmpty(); });
    };

    for (const Particle& particle : _emitter.Particles()) {
        const float age = Clamp01(particle.age / particle.lifetime);
        // Squaring the age makes the pull start slowly: a quarter of the way at half the life, all
        // of it at the end.
        const Vec2 center = Lerp(Vec2(particle.position), goal, _attractor ? age * age : 0);
        const float angle = particle.angle * kDegToRad;
        const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * particle.size * 0.5f;
        const Vec2 up = Vec2(-right.y, right.x) * pictureSize.y / pictureSize.x;
        // Half the upright box around the turned quad: a square of 24 at 45 degrees reaches about
        // 17 each way, not 12.
        const Vec2 reach = glm::abs(right) + glm::abs(up);
        Color color = particle.color * GetColor();
        if (isOverArea({center - reach, center + reach}))
            color.a *= _fadedAlpha;
        mesh.AddQuad({center - right - up, center - right + up, center + right + up, center + right - up}, picture,
                     color, UiMesh::CornersOf(UiMesh::kWholePicture));
    }
    for (UiVertex& vertex : mesh.Vertices())
        vertex.additive = ToByte(_additive);
}

} // namespace Engine
