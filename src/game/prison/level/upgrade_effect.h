// The burst that a room or an item shows when it is built or upgraded: the particle effect named "UpgradeEffect" in its
// model. It plays in real time, and only when told to.
#pragma once

#include "engine/core/ref.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
} // namespace Engine

namespace Gaolwick {

class UpgradeEffect {
public:
    UpgradeEffect() = default;
    explicit UpgradeEffect(const Engine::SceneObject& model);

    /// Does nothing for a model without one.
    void Play() const;

private:
    Engine::Ref<Engine::ParticleSystem> _particles;
};

} // namespace Gaolwick
