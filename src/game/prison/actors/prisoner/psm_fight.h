// The two sides of a fight. They walk, turn and act; the fight's context keeps the score and lets them go.
#pragma once

#include "engine/machine/state_machine.h"
#include "engine/motion/tween.h"

namespace Gaolwick {

class ActorMoveSate;
class FightContext;
class PrisonerController;

enum class PS_BeaterPrison {
    Start,
    ApproachedVictim,
    ApproachedVictimComplete,
    MoveToAttackLocation,
    MoveToAttackLocationComplete,
    Attack,
    WaitProcess
};

/// He goes to where the victim was, which stops the victim, then to where the victim is, and beats him.
class PSM_BeaterPrison final : public Engine::StateMachine<PS_BeaterPrison> {
public:
    /// Must be set before each entry.
    std::shared_ptr<FightContext> Context;

    explicit PSM_BeaterPrison(PrisonerController& owner);

    void OnExit() override;

private:
    /// Few ever fight.
    void Build() override;
    void WalkToVictim(PS_BeaterPrison step, ActorMoveSate& move);
    void StartAttack();

    PrisonerController& _owner;
    ActorMoveSate* _approach = nullptr;
    ActorMoveSate* _moveToAttackLocation = nullptr;
    Engine::Tween _doLookAt;
};

enum class PS_VictimPrison { Start, WaitProcess };

class PSM_VictimPrison final : public Engine::StateMachine<PS_VictimPrison> {
public:
    /// Set from the start of the fight, while he still follows his schedule.
    std::shared_ptr<FightContext> Context;

    explicit PSM_VictimPrison(PrisonerController& owner);

    void OnExit() override;

private:
    void Build() override;
    void StartCowering();
    void StopCowering();

    PrisonerController& _owner;
    Engine::Tween _doLookAt;
};

} // namespace Gaolwick
