/*
 * Brings waiting characters together with interactions that can take them. Enabled interactions
 * stand in a run-state list whose order decides who is asked first, and one update policy goes
 * through it for all of them. Each interaction gathers its queues when it is enabled, and
 * OnNewActorQueue adds a matching one when its creation is announced. The policy only picks the
 * queue; the dequeue callback of the character does the rest.
 */
#include "game/prison/actors/interactions/interaction_base.h"

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "game/framework/messages/actor_messages.h"
#include "game/framework/time/update_manager.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/prison_utility.h"

namespace Gaolwick {
namespace {

using Engine::Ref;

struct InteractionRegistry {
    std::vector<Ref<InteractionBase>> enabled;
};

class InteractionUpdatePolicy final : public IUpdatePolicy {
public:
    void Update() override {
        // An interaction takes on only somebody who waits in a queue, and most of the day nobody does: the queues are
        // few, and the interactions many.
        if (std::ranges::none_of(ActorQueue::CurrentAll(),
                                 [](const Ref<ActorQueue>& queue) { return queue && queue->TotalActorCount() > 0; }))
            return;
        // By index, because taking a character on runs his states, which may enable or disable interactions.
        const std::vector<Ref<InteractionBase>>& all = InteractionBase::AllInteraction();
        // The size is read again on each pass, because serving one interaction may shorten the
        // list.
        for (std::size_t i = 0; i < all.size(); ++i)
            Serve(*all[i]);
    }

private:
    static void Serve(InteractionBase& interaction) {
        ActorQueue* next = nullptr;
        // Empty queues are passed over, and the one with the oldest dequeue wins. With last
        // dequeues at 12, 5 and 8, the second is chosen; one that has never been served stands at
        // 0 and goes before them all. On a tie the earlier in the list stays.
        for (const Ref<ActorQueue>& queue : interaction.RuntimeActorQueues())
            if (queue && queue->TotalActorCount() > 0 && (!next || queue->LastDequeueTime() < next->LastDequeueTime()))
                next = queue.Get();
        // Asked last, so that CanReceive runs only when somebody is there to be taken.
        if (next && interaction.CanReceive())
            next->Dequeue(interaction);
    }
};

} // namespace

const std::vector<Ref<InteractionBase>>& InteractionBase::AllInteraction() {
    return Engine::RunState<InteractionRegistry>().enabled;
}

Ref<ActorQueue> InteractionBase::AssignQueue() const {
    return _runtimeActorQueues.empty() ? nullptr : Engine::Random::Pick(_runtimeActorQueues);
}

void InteractionBase::OnCreate() {
    Messages::OnNewActorQueue.AddListener(this, &InteractionBase::OnNewActorQueue);
}

void InteractionBase::OnEnable() {
    // Builds the list afresh, so enabling a second time does not double the queues.
    BuildRuntimeActorQueues();
    _ownerItem = PrisonUtility::GetItemInstance(*this);
    if (_ownerItem)
        _ownerItem->SetInteraction(this);

    // The better sickbeds get the first pick of a queue that they share with the plain ones.
    std::vector<Ref<InteractionBase>>& all = Engine::RunState<InteractionRegistry>().enabled;
    const bool goesFirst = _ownerItem && _ownerItem->Type() == PrisonItemType::SuperiorSickbed;
    // Inserting at the front also reverses the superior ones among themselves: enabling plain A,
    // then superior B and C, gives C, B, A.
    all.insert(goesFirst ? all.begin() : all.end(), this);
    UpdateManager::GetUpdatePolicy<InteractionUpdatePolicy>();
    Messages::OnNewInteraction.Broadcast(this);
}

void InteractionBase::OnDisable() {
    // Sweeps out dead references as well, since the update dereferences each entry without a
    // check.
    std::erase_if(Engine::RunState<InteractionRegistry>().enabled,
                  [this](const auto& other) { return !other || other == this; });
    Messages::OnNewActorQueue.RemoveListeners(this);
}

// A name without a queue is skipped here; OnNewActorQueue can add the queue when it is created.
void InteractionBase::BuildRuntimeActorQueues() {
    _runtimeActorQueues = ActorQueues;
    for (const std::string& name : ActorQueueNames)
        if (const Ref<ActorQueue> queue = PrisonUtility::FindQueueByName(name))
            _runtimeActorQueues.push_back(queue);
}

void InteractionBase::OnNewActorQueue(Ref<ActorQueue> queue) {
    // A queue found by name on enabling may be announced afterwards too. Listed twice, it would
    // come up more often in the random choice of AssignQueue.
    const bool isNamed = std::ranges::count(ActorQueueNames, queue->Object().Name()) > 0;
    if (isNamed && std::ranges::count(_runtimeActorQueues, queue) == 0)
        _runtimeActorQueues.push_back(queue);
}

} // namespace Gaolwick
