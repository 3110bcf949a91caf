/*
 * Takes a character to `Target` by one of three ways, chosen in `Begin`: its queue, an immediate
 * start, or a walk to a random point nearby and a check for room on each update. All three meet in
 * `Receive`, which installs the state that the interaction hands out as "DoInteraction". When that
 * finishes, the machine rests in "InteractionComplete" until it is left.
 */
#include "game/prison/actors/states/to_interaction_state.h"

#include "engine/core/error.h"
#include "game/prison/actors/interactions/actor_queue_state.h"
#include "game/prison/actors/states/actor_move_state.h"
#include "game/prison/level/prison_utility.h"

namespace Gaolwick {
namespace {

// The ring around an item in which characters wait for it.
constexpr float kNearbyMinRadius = 0.6f;
constexpr float kNearbyMaxRadius = 2.5f;
constexpr float kNearbyDetourFactor = 1.5f;

} // namespace

ToInteractionState::ToInteractionState(ActorController& owner) : StateMachine(Engine::kNeedsExitTime), _owner(owner) {
    SetStartState("Start");
    AddState("Start", {.onEnter = [this] { Begin(); }});
    AddState("Competitive", {.onLogic = [this] {
                 if (Target->CanReceive())
                     Receive(*Target);
             }});
    // Marked finished for as long as it is in "InteractionComplete", for the transitions that watch that.
    AddState("InteractionComplete",
             {.onEnter = [this] { SetFinished(true); }, .onExit = [this] { SetFinished(false); }});
    _complete = HandleOf("InteractionComplete");
    // The walk in "GoNearby" is `_goNearby`, and the use in "DoInteraction" is `_doInteraction`.
    AddTransitionWhenFinished("GoNearby", "Competitive");
    AddTransitionWhenFinished("DoInteraction", "InteractionComplete");
}

void ToInteractionState::OnExit() {
    OnDoInteraction = nullptr;
    // Gives up only this member's share. The machine was handed the same pointer, so the base call
    // below can still exit a use that is under way.
    _doInteraction.reset();
    StateMachine::OnExit();
}

void ToInteractionState::Begin() {
    if (const Engine::Ref<ActorQueue> queue = Target->AssignQueue()) {
        ActorQueueState& toQueue = ToQueue();
        toQueue.TargetQueue = queue;
        // The queue passes the interaction to use, so `Receive` works on its argument and not on
        // `Target`.
        toQueue.OnDequeue = {this, &ToInteractionState::Receive};
        RequestStateChange("ToQueue");
    } else if (SkipGoNearby) {
        if (!Target->CanReceive())
            throw Engine::Error("不应该走到这");
        Receive(*Target);
    } else {
        const Engine::Vec3 item = Target->Object().Position();
        GoNearby().SetPosition(
            PrisonUtility::RandomNavPosition(item, kNearbyMinRadius, kNearbyMaxRadius, kNearbyDetourFactor));
        RequestStateChange("GoNearby");
    }
}

ActorQueueState& ToInteractionState::ToQueue() {
    if (!_toQueue)
        _toQueue = &Add<ActorQueueState>("ToQueue", _owner);
    return *_toQueue;
}

ActorMoveSate& ToInteractionState::GoNearby() {
    if (!_goNearby)
        _goNearby = &Add<ActorMoveSate>("GoNearby", _owner);
    return *_goNearby;
}

void ToInteractionState::Receive(InteractionBase& interaction) {
    _doInteraction = interaction.Receive(_owner);
    // Moved out, so a later use does not call it again. It has to be in place before the state is
    // requested.
    _doInteraction->OnStartInteraction = std::exchange(OnDoInteraction, nullptr);
    // Each use brings its own state under the same name, and the transition set up in the
    // constructor goes by that name.
    AddState("DoInteraction", _doInteraction);
    RequestStateChange("DoInteraction");
}

} // namespace Gaolwick
