// How the use of an item looks: the character's animation, and objects that appear at his place.
#pragma once

#include "engine/scene/template.h"

namespace Gaolwick {

class ActorController;

struct InteractionFixedEffect {
    std::string AnimKey;
    std::vector<Engine::Template> EffectPrefabs;

    FIELDS(AnimKey, EffectPrefabs)
};

/// The pooled objects of the effect that is showing.
class InteractionEffectInstances {
public:
    void Play(const InteractionFixedEffect& effect, ActorController& actor, Engine::SceneObject& point);
    void Clear();

private:
    struct Instance {
        Engine::Ref<Engine::SceneObject> object;
        /// An effect may give itself back, and be somebody else's by the time this one ends.
        std::uint32_t deactivationCount;
    };
    std::vector<Instance> _instances;
};

} // namespace Gaolwick
