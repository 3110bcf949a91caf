/*
 * Runs one emitter for a component that is itself the settings passed to it. Enabling registers it
 * with the rendering and may start it, late updates step it while it is alive, and disabling
 * unregisters and empties it. Play, Stop and Clear act on every system that Family returns.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/rendering.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr int kPrewarmSteps = 20;

struct ParticleSeeds {
    RandomGenerator generator;
};

} // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren))
        system->Begin();
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren))
        system->_emitter.Stop();
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren))
        system->_emitter.Clear();
}

void ParticleSystem::OnBuilt() {
    // Seeds come from one generator of the run, so systems built one after another draw different
    // sequences.
    _emitter = ParticleEmitter(RunState<ParticleSeeds>().generator.Next());
}

void ParticleSystem::OnEnable() {
    Rendering::Get().Add(*this);
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnLateUpdate() {
    // Unscaled time is capped here, so a long stall does not become one huge step.
    if (IsAlive())
        Step(realTime ? std::min(Time::UnscaledDelta(), Time::kMaxStep) : Time::Delta());
}

void ParticleSystem::OnDisable() {
    Rendering::Get().Remove(*this);
    _emitter.Stop();
    _emitter.Clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    return withChildren ? Object().GetComponentsInChildren<ParticleSystem>() : std::vector{Ref(this)};
}

void ParticleSystem::Begin() {
    if (_emitter.IsEmitting())
        return;
    _emitter.Play();
    // The steps together span the longest lifetime: 3 seconds make 20 steps of 0.15. Play must
    // come first, as a stopped emitter spawns nothing.
    if (prewarm && loop)
        for (int step = 0; step < kPrewarmSteps; ++step)
            Step(lifetime.y / kPrewarmSteps);
}

void ParticleSystem::Step(float seconds) {
    // Local particles are simulated in the object's own space, the others in the world's.
    _emitter.Step(*this, seconds, local ? Mat4(1) : Object().WorldMatrix());
}

} // namespace Engine
