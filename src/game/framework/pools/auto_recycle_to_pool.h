// Makes a pooled effect deactivate itself when it has played, which is all that a PrefabPool needs to reuse it.
// It lives in scaled time: as long as its particle system runs, or without one for `lifeTime` seconds.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Gaolwick {

class AutoRecycleToPool : public Engine::Component {
public:
    /// From the next activation on, unless there is a particle system.
    void SetLifeTime(float seconds) { _lifeTime = seconds; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine ReclaimLater();
    void ClearParticles();

    float _lifeTime = 0.99f;
    Engine::Ref<Engine::ParticleSystem> _particles;

    FIELDS(_lifeTime)
};

} // namespace Gaolwick
