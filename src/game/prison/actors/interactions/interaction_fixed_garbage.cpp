/*
 * Shows garbage at a spot by taking a model from the pool, hides it by giving the model back, and
 * announces the spot by message when it is enabled and when it is destroyed.
 */
#include "game/prison/actors/interactions/interaction_fixed_garbage.h"

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "game/framework/messages/actor_messages.h"
#include "game/framework/pools/prefab_pool.h"
#include "game/prison/actors/actor_links.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/inmates/staff/staff_config.h"

namespace Gaolwick {

REGISTER_COMPONENT(InteractionFixedGarbage);

InteractionFixedGarbage::InteractionFixedGarbage() {
    _durationInfo.Type = InteractionDurationType::Garbage;
    IsShowAccelerateUi = false;
    IsPrecisePosition = false;
    IsPreciseOrientation = false;
}

void InteractionFixedGarbage::SetShow(bool show) {
    _show = show;
    // The member is cleared as the model is handed over, so the same model is not returned twice.
    // Showing again while a model is there keeps it and takes no second one.
    if (!show)
        PrefabPool::ReturnToPool(std::exchange(_customerModel, nullptr));
    else if (!_customerModel)
        _customerModel =
            PrefabPool::Instantiate(Engine::Random::Pick(StaffConfig::Instance().GarbageModelPrefabs), Object());
}

void InteractionFixedGarbage::CleanGarbage() {
    if (RoomFactotumInfo)
        ActorLinks::OnGarbageCleaned(*RoomFactotumInfo);
    SetShow(false);
}

void InteractionFixedGarbage::OnEnable() {
    // The queues are built before the broadcast, so that listeners find them ready.
    BuildRuntimeActorQueues();
    Messages::OnNewGarbage.Broadcast(this);
}

void InteractionFixedGarbage::OnDestroy() {
    Messages::OnGarbageDestroy.Broadcast(this);
    if (!Engine::IsQuitting())
        SetShow(false);
}

} // namespace Gaolwick
