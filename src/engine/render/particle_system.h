// A particle effect in the world. It takes the fields of ParticleSettings and those below. However many effects run,
// they are drawn together in one call.
//
//     <ParticleSystem shape="Soft" loop="true" rate="4" lifetime="2 3" speed="0.5" size="0.3 0.5" endScale="3"
//                     colors="#ffffff90 #e8e4dc90"/>
#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/scene/component.h"

namespace Engine {

/// Drawn by content/shaders/Particle.glsl.
DESCRIBED_ENUM(ParticleShape, Soft, Disc, Square, Spark, Ring, Coin, Petal);

class ParticleSystem final : public Component, public ParticleSettings {
public:
    ParticleShape shape = ParticleShape::Soft;
    /// Whether the particles shine by themselves, and so are not darkened at night.
    bool glowing = false;
    bool playOnEnable = true;
    /// Starts a looping effect as if it had been running for a while.
    bool prewarm = false;
    /// Whether particles move with the object after their birth.
    bool local = false;
    /// Follows unscaled time, so speed-ups and pauses do not touch it.
    bool realTime = false;

    /// Begins emitting, unless it is emitting already.
    void Play(bool withChildren = true);
    /// Ends the emitting. Particles that are under way go on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    float Duration() const { return duration; }
    /// True while it emits or any of its particles lives.
    bool IsAlive() const { return _emitter.IsAlive(); }
    const std::vector<Particle>& Particles() const { return _emitter.Particles(); }

    void OnBuilt() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    DERIVED_FIELDS(ParticleSettings, shape, glowing, playOnEnable, prewarm, local, realTime)

private:
    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void Begin();
    void Step(float seconds);

    ParticleEmitter _emitter;
};

} // namespace Engine
