// A jailer. He patrols until his manager sends him to a desk of the registry or against a rebellion.
#pragma once

#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {

class InteractionFixed;
class JailerStateMachine;
class PrisonerController;

class JailerController final : public ActorController {
public:
    /// The desk that he was last sent to.
    Engine::Ref<InteractionFixed> RegisterWorkTarget;
    /// Whom he registers, and then escorts.
    Engine::Lease<PrisonerController> RegisterTarget;
    std::shared_ptr<Gaolwick::JailerStateMachine> JailerStateMachine;

    void Init(int actorId) override;

    bool IsPatrol() const;
    void ToRegister(InteractionFixed& target);
    /// He leaves the desk only between two prisoners.
    void ExitRegister();

    // His row's values, scaled by the prison's and raised by the items of the jailers' rooms.
    float GetWalkSpeed() const;
    float GetRunSpeed() const;
    float GetHp() const;
    float GetAttack() const;
    float GetAttackInterval() const;
    float GetAttackDistance() const;

    ActorBubbleType GetActorBubbleType() const override;
    PrisonEventTriggerType GetEventStateType() const override;
    float GetMoveSpeed() const override { return ShouldRun() ? GetRunSpeed() : GetWalkSpeed(); }
    const ActorAnim& GetMoveAnim() const override { return ShouldRun() ? AnimRun() : AnimWalk(); }
    void OnEnterMove() override;
    void OnExitMove() override;

private:
    void FsmInit() override;
    bool ShouldRun() const;
};

} // namespace Gaolwick
