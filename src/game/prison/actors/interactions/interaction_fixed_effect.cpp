/*
 * Plays an effect's animation and takes its objects from the pool, then on Clear gives back those
 * that are still its own.
 */
#include "game/prison/actors/interactions/interaction_fixed_effect.h"

#include "game/framework/pools/prefab_pool.h"
#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {

void InteractionEffectInstances::Play(const InteractionFixedEffect& effect, ActorController& actor,
                                      Engine::SceneObject& point) {
    actor.PlayAnim(effect.AnimKey);
    for (const Engine::Template& prefab : effect.EffectPrefabs) {
        if (!prefab)
            continue;
        const Engine::Ref<Engine::SceneObject> object = PrefabPool::Instantiate(prefab, point);
        _instances.push_back({object, object->DeactivationCount()});
    }
}

void InteractionEffectInstances::Clear() {
    // An object whose count was 3 at Play and is 4 now has been deactivated since, and is left
    // alone. The list is emptied first, so a second Clear returns nothing twice.
    for (const Instance& instance : std::exchange(_instances, {}))
        if (instance.object && instance.object->DeactivationCount() == instance.deactivationCount)
            PrefabPool::ReturnToPool(instance.object);
}

} // namespace Gaolwick
