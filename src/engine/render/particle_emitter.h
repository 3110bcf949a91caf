// The simulation behind particle effects. It knows no scene and draws nothing, so the world and the UI both use it.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Engine {

/// Fields of two numbers are a range from which each particle draws its own value.
struct ParticleSettings {
    /// Seconds from Play to the first particle.
    float delay = 0;
    /// How long one round of emitting lasts.
    float duration = 1;
    bool loop = false;
    /// Particles at the start of each round, and particles a second during it.
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;

    /// Particles start anywhere in a box of this size, and `radius` away from its middle along their way.
    Vec3 area{0};
    float radius = 0;
    Vec3 direction = kUp;
    /// How many degrees a particle's way may differ from `direction`, from the first to the second number.
    /// "0 180" is any way, and "90 90" a flat ring.
    Vec2 spread{0, 25};
    /// Keeps the ways within the x-y plane, for the UI.
    bool flat = false;
    Vec2 speed{1};
    Vec3 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;

    Vec2 lifetime{1};
    /// The width at birth, and how many times that it is at the end.
    Vec2 size{0.2f};
    float endScale = 1;
    /// Degrees a second. A particle that spins starts at any angle.
    Vec2 spin{0};
    /// Each particle takes one of these at birth.
    std::vector<Color> colors{Color{}};
    /// The shares of its life in which a particle appears and vanishes.
    float fadeIn = 0.1f;
    float fadeOut = 0.4f;

    FIELDS(delay, duration, loop, burst, rate, maxParticles, area, radius, direction, spread, flat, speed, gravity,
           drag, lifetime, size, endScale, spin, colors, fadeIn, fadeOut)
};

struct Particle {
    Vec3 position{0};
    float size = 0;
    /// Degrees.
    float angle = 0;
    Color color;

    Vec3 velocity{0};
    float spin = 0;
    float age = 0;
    float lifetime = 0;
    float startSize = 0;
    float startAlpha = 0;
};

class ParticleEmitter {
public:
    /// The generator is the emitter's own, so effects never disturb the game's random sequence.
    explicit ParticleEmitter(std::uint64_t seed = 0) : _random(seed) {}

    /// Begins emitting anew. Particles that are under way go on.
    void Play();
    /// Ends the emitting. Particles that are under way go on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    /// True while it emits or any particle lives.
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    bool IsEmitting() const { return _isEmitting; }

    /// New particles are placed, aimed and sized by `placement`, and do not follow it afterwards.
    void Step(const ParticleSettings& settings, float seconds, const Mat4& placement = Mat4(1));
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    int TakeDueCount(const ParticleSettings& settings, float seconds);
    Particle Spawn(const ParticleSettings& settings, const Mat4& placement);
    Vec3 PickDirection(const ParticleSettings& settings);
    float Pick(const Vec2& range) { return _random.Range(range.x, range.y); }

    RandomGenerator _random;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _time = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
};

} // namespace Engine
