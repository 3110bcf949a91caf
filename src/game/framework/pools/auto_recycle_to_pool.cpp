#include "game/framework/pools/auto_recycle_to_pool.h"

#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/tasks/routine.h"

namespace Gaolwick {
namespace {

/// The effect goes just before a looping system would start over.
constexpr float kShareOfDuration = 0.95f;

} // namespace

REGISTER_COMPONENT(AutoRecycleToPool);

void AutoRecycleToPool::OnCreate() {
    _particles = GetComponentInChildren<Engine::ParticleSystem>();
    ClearParticles();
}

void AutoRecycleToPool::OnEnable() {
    if (_particles) {
        _particles->Play();
        _lifeTime = _particles->Duration() * kShareOfDuration;
    }
    Start(ReclaimLater());
}

void AutoRecycleToPool::OnDisable() {
    ClearParticles();
    // When it was only an ancestor that was switched off, the effect would otherwise stay out of its pool.
    Object().SetActive(false);
}

Engine::Routine AutoRecycleToPool::ReclaimLater() {
    co_await Engine::Seconds(_lifeTime);
    Object().SetActive(false);
}

void AutoRecycleToPool::ClearParticles() {
    if (_particles) {
        _particles->Stop();
        _particles->Clear();
    }
}

} // namespace Gaolwick
