// The usable side of an item. An interaction knows how many characters it can take, and hands each one a state that
// performs the use. Once a frame, each takes at most one character from the queue of its own that has waited longest.
#pragma once

#include "engine/machine/state_machine.h"
#include "engine/scene/component.h"
#include "game/prison/actors/interactions/interaction_rules.h"

namespace Gaolwick {

class ActorController;
class ActorQueue;
class ItemInstance;

/// The base of the states in which a character uses an interaction or works at it. It has finished (`IsFinished`)
/// once the use is complete.
class DoInteractionBaseState : public Engine::StateMachine<> {
public:
    /// Called once, when the character has reached his place.
    std::function<void(DoInteractionBaseState&)> OnStartInteraction;

    DoInteractionBaseState() : StateMachine(Engine::kNeedsExitTime) {}
};

class InteractionBase : public Engine::Component {
public:
    using Queues = std::vector<Engine::Ref<ActorQueue>>;

    Queues ActorQueues;
    /// Further queues, found anywhere in the prison by the names of their objects.
    std::vector<std::string> ActorQueueNames;
    InteractionCompleteInfo CompleteInfo;

    /// Every enabled interaction, in the order in which they are served.
    static const std::vector<Engine::Ref<InteractionBase>>& AllInteraction();

    virtual bool CanReceive() const = 0;
    /// Takes the character on. He must run the state that comes back, whose exit frees his place.
    virtual std::shared_ptr<DoInteractionBaseState> Receive(ActorController& actor) = 0;
    virtual void CancelReceive(const DoInteractionBaseState& state) = 0;
    /// A random one of its queues, or none.
    Engine::Ref<ActorQueue> AssignQueue() const;

    /// The wired queues, then the named ones that exist.
    const Queues& RuntimeActorQueues() const { return _runtimeActorQueues; }
    /// None for an interaction outside an item.
    Engine::Ref<ItemInstance> OwnerItem() const { return _ownerItem; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void BuildRuntimeActorQueues();

private:
    void OnNewActorQueue(Engine::Ref<ActorQueue> queue);

    Queues _runtimeActorQueues;
    Engine::Ref<ItemInstance> _ownerItem;

    FIELDS(ActorQueues, ActorQueueNames, CompleteInfo)
};

} // namespace Gaolwick
