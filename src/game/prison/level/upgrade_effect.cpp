/*
 * Finds the effect in the model once, sets its particle systems up for single runs and leaves it
 * switched off. Each play switches it on, and a coroutine switches it off again.
 */
#include "game/prison/level/upgrade_effect.h"

#include "engine/render/particle_system.h"
#include "engine/tasks/async.h"

namespace Gaolwick {
namespace {

using Engine::ParticleSystem;
using Engine::Search;

Engine::Async<> SwitchOffWhenOver(ParticleSystem& effect) {
    // The list lives in the coroutine's frame, so the lambda's reference to it stays valid across
    // the wait.
    const auto family = effect.Object().GetComponentsInChildren<ParticleSystem>();
    co_await Engine::Until([&family] { return std::ranges::none_of(family, &ParticleSystem::IsAlive); });
    effect.Object().SetActive(false);
}

} // namespace

UpgradeEffect::UpgradeEffect(const Engine::SceneObject& model) {
    const Engine::Ref<Engine::SceneObject> effect = model.FindDescendant("UpgradeEffect");
    if (!effect)
        return;
    _particles = effect->GetComponent<ParticleSystem>();
    for (const Engine::Ref<ParticleSystem>& particles :
         effect->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        particles->realTime = true;
        particles->playOnEnable = false;
        // A looping system would never die, and the wait in SwitchOffWhenOver would not end.
        particles->loop = false;
    }
    // A prison has hundreds of these, and they cost nothing while they are off.
    effect->SetActive(false);
}

void UpgradeEffect::Play() const {
    if (!_particles)
        return;
    _particles->Stop();
    _particles->Object().SetActive(true);
    _particles->Play();
    SwitchOffWhenOver(*_particles);
}

} // namespace Gaolwick
