// One use of a fixed interaction: the character walks to his point, waits for staff if the item has any, and uses it.
// Once he waits or has begun, an unforced change of his machine waits for the end of the use.
#pragma once

#include "engine/motion/tween.h"
#include "game/prison/actors/interactions/interaction_base.h"
#include "game/prison/actors/interactions/interaction_fixed_effect.h"

namespace Gaolwick {

class ActorMoveSate;
class DoInteractionFixedWorkState;
class InteractionFixed;

class DoInteractionFixedState : public DoInteractionBaseState, public Engine::Referable {
public:
    /// Who serves him, or null. It stays set when that member of staff leaves.
    std::shared_ptr<DoInteractionFixedWorkState> WorkState;

    DoInteractionFixedState(ActorController& owner, InteractionFixed& target, Engine::SceneObject& point,
                            InteractionFixedEffect effect, float duration);

    const Engine::Ref<ActorController>& Actor() const { return _owner; }
    const Engine::Ref<InteractionFixed>& Target() const { return _target; }
    const Engine::Ref<Engine::SceneObject>& InteractPoint() const { return _interactPoint; }

    /// Makes the use complete within the next frames, as a tap on its countdown does.
    void Accelerate() { _interactiveTimeElapsed = _duration; }

    void OnEnter() override;
    void OnExit() override;

private:
    bool IsServed() const;
    void WalkToPoint();
    void Arrive();
    void BeginUse();
    void Use();
    void StopEffects();
    void Complete();

    Engine::Ref<ActorController> _owner;
    Engine::Ref<InteractionFixed> _target;
    Engine::Ref<Engine::SceneObject> _interactPoint;
    InteractionFixedEffect _effect;
    float _duration;
    ActorMoveSate& _move;

    float _interactiveTimeElapsed = 0;
    InteractingInfoState _gainTimer;
    InteractionEffectInstances _effectInstances;
    Engine::Tween _doMove;
};

} // namespace Gaolwick
