/*
 * Simulates particles one step at a time. A step first advances the living and drops the expired,
 * then asks TakeDueCount how many the emitter's clock has earned, and spawns as many as there is
 * room for. Play restarts that clock, and without it a step emits nothing.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

void Advance(Particle& particle, const ParticleSettings& settings, float seconds) {
    particle.age += seconds;
    // Dividing, rather than subtracting a share, keeps a long step from turning the particle back:
    // a drag of 2 over half a second halves the speed.
    particle.velocity = (particle.velocity + settings.gravity * seconds) / (1 + settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;

    const float progress = InverseLerp(0, particle.lifetime, particle.age);
    const float appeared = settings.fadeIn > 0 ? Clamp01(progress / settings.fadeIn) : 1;
    const float remaining = settings.fadeOut > 0 ? Clamp01((1 - progress) / settings.fadeOut) : 1;
    particle.size = particle.startSize * Lerp(1.0f, settings.endScale, progress);
    particle.color.a = particle.startAlpha * std::min(appeared, remaining);
}

} // namespace

void ParticleEmitter::Play() {
    _isEmitting = true;
    _isBurstDue = true;
    _time = 0;
    _owed = 0;
}

void ParticleEmitter::Step(const ParticleSettings& settings, float seconds, const Mat4& placement) {
    for (Particle& particle : _particles)
        Advance(particle, settings, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The expired have made room by now. Particles that find none are dropped, not owed, and if
    // the limit was lowered the count is negative and the loop does not run.
    const int room = settings.maxParticles - static_cast<int>(_particles.size());
    // Advancing by 0 seconds gives the newborn its first size and alpha without moving it.
    for (int count = std::min(TakeDueCount(settings, seconds), room); count > 0; --count)
        Advance(_particles.emplace_back(Spawn(settings, placement)), settings, 0);
}

int ParticleEmitter::TakeDueCount(const ParticleSettings& settings, float seconds) {
    if (!_isEmitting)
        return 0;
    const float before = std::max(_time - settings.delay, 0.0f);
    _time += seconds;
    const float elapsed = _time - settings.delay;
    if (elapsed < 0)
        return 0;

    // At 10 a second, a first step of 0.25 earns 2.5: two are due and 0.5 is carried, so the next
    // such step gives three. Without looping, nothing is earned past the duration.
    _owed += settings.rate * ((settings.loop ? elapsed : std::min(elapsed, settings.duration)) - before);
    int count = FloorToInt(_owed);
    _owed -= static_cast<float>(count);
    if (std::exchange(_isBurstDue, false))
        count += settings.burst;

    // Time wraps to the delay, not to 0, so only the first round waits. Ending 0.2 past a looping
    // round of 1 keeps that 0.2, which the rate has already paid for, and the next step brings the
    // burst.
    if (elapsed >= settings.duration) {
        _isEmitting = _isBurstDue = settings.loop;
        _time = settings.delay + (settings.duration > 0 ? std::fmod(elapsed, settings.duration) : 0);
    }
    return count;
}

Particle ParticleEmitter::Spawn(const ParticleSettings& settings, const Mat4& placement) {
    const Vec3 direction = PickDirection(settings);
    Vec3 start = direction * settings.radius;
    for (int axis = 0; axis < 3; ++axis)
        start[axis] += settings.area[axis] * _random.Range(-0.5f, 0.5f);

    Particle particle;
    particle.position = TransformPoint(placement, start);
    // The w of 0 leaves out the placement's translation, but its rotation and scale apply.
    particle.velocity = Vec3(placement * Vec4(direction * Pick(settings.speed), 0));
    particle.lifetime = Pick(settings.lifetime);
    // Size follows the length of the placement's y axis alone.
    particle.startSize = Pick(settings.size) * glm::length(Vec3(placement[1]));
    particle.spin = Pick(settings.spin);
    particle.angle = particle.spin != 0 ? _random.Range(0.0f, 360.0f) : 0;
    if (!settings.colors.empty())
        particle.color = settings.colors[_random.Range(0, static_cast<int>(settings.colors.size()))];
    particle.startAlpha = particle.color.a;
    return particle;
}

Vec3 ParticleEmitter::PickDirection(const ParticleSettings& settings) {
    const Vec3 axis = Normalized(settings.direction);
    if (settings.flat) {
        const float side = _random.Value() < 0.5f ? -1 : 1;
        return AngleAxis(Pick(settings.spread) * side, kForward) * axis;
    }
    // Drawing the cosine, and not the angle, spreads the ways evenly over the sphere.
    const float along = Pick({std::cos(settings.spread.x * kDegToRad), std::cos(settings.spread.y * kDegToRad)});
    // A cross product with a nearly parallel vector would be close to zero and give no usable
    // direction, so a steep axis is crossed with kRight instead.
    const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    const Vec3 sideways = AngleAxis(_random.Range(0.0f, 360.0f), axis) * across;
    // The sideways share completes a unit vector: 0.6 along the axis leaves 0.8 across it.
    return axis * along + sideways * std::sqrt(std::max(1 - along * along, 0.0f));
}

} // namespace Engine
