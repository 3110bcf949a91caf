// A member of staff at a fixed interaction: he walks to his work point and serves the users paired with him, until his
// own machine leaves the state. Each completed service fires "WorkReceptionComplete" into his root machine.
#pragma once

#include "game/prison/actors/interactions/interaction_base.h"
#include "game/prison/actors/interactions/interaction_fixed_effect.h"

namespace Gaolwick {

class ActorMoveSate;
class DoInteractionFixedState;
class InteractionFixed;
struct ActorAnim;

class DoInteractionFixedWorkState : public DoInteractionBaseState {
public:
    using UserCallback = std::function<void(DoInteractionFixedState&)>;

    // All of these are optional, and are cleared when the state exits.
    /// Whether he can serve now.
    std::function<bool()> CanWorkFun;
    /// A user has been paired with him and starts walking.
    UserCallback OnPreReception;
    std::function<void()> OnReception;
    UserCallback OnReceptionComplete;
    /// A paired user has left, served or not.
    UserCallback OnReceptionCancel;

    /// For the walk to the work point; null for his own.
    const ActorAnim* MoveAnim = nullptr;

    DoInteractionFixedWorkState(ActorController& owner, InteractionFixed& target, Engine::SceneObject& workPoint,
                                InteractionFixedEffect effect);

    const Engine::Ref<ActorController>& Actor() const { return _owner; }
    const Engine::Ref<Engine::SceneObject>& WorkPoint() const { return _workPoint; }
    /// The user being served now, or none.
    const Engine::Ref<DoInteractionFixedState>& FixedState() const { return _fixedState; }
    bool CanWork() const { return !CanWorkFun || CanWorkFun(); }
    bool InPlace() const { return _inPlace; }
    bool StateExit() const { return _stateExit; }

    /// Sends the users paired with him back to waiting. Otherwise they finish their use after he has left.
    void UnlinkUsers();

    // For the users' states.
    void PreReception(DoInteractionFixedState& user);
    void Reception(DoInteractionFixedState& user);
    void ReceptionComplete(DoInteractionFixedState& user);
    void ReceptionCancel(DoInteractionFixedState& user);

    void OnExit() override;

private:
    void WalkToWork();
    void StandReady();

    Engine::Ref<ActorController> _owner;
    Engine::Ref<InteractionFixed> _target;
    Engine::Ref<Engine::SceneObject> _workPoint;
    InteractionFixedEffect _effect;
    ActorMoveSate& _move;

    Engine::Ref<DoInteractionFixedState> _fixedState;
    InteractionEffectInstances _effectInstances;
    bool _inPlace = false;
    bool _stateExit = false;
};

} // namespace Gaolwick
