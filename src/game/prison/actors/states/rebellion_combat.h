// How both sides fight in a rebellion. A combatant chases the nearest enemy and strikes him until one of them falls,
// and wanders while none is free. One who has fallen lies there until the rebellion lets him go.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/machine/state_machine.h"

namespace Gaolwick {

class ActorController;
class ActorIdleState;
class ActorMoveSate;
class RebellionContext;
struct RebellionActorState;
struct RebellionRunAimlessly;

/// Only rebels have `InitRunAimlessly`.
enum class RebellionStep { Start, InitRunAimlessly, StartFindTarget, FindTarget, MoveToEnemy, AttackEnemy, Death };

class RebellionCombat : public Engine::StateMachine<RebellionStep>, public Engine::Referable {
public:
    /// Must be set before each entry.
    Engine::Ref<RebellionContext> Context;

    /// Whether the other side may pick him.
    bool IsTarget() const { return !IsIn(RebellionStep::InitRunAimlessly) && !IsIn(RebellionStep::Death); }
    /// He goes after that enemy.
    void SetStateToEnemy(RebellionActorState& enemy);
    /// When he is next wandering, he will look for a target again.
    void TryResetStartFindTarget() { _isResetStartFindTarget = true; }
    void OnDeath();

    void OnLogic() override;
    void OnExit() override;

protected:
    /// What tells one combatant from another. It is asked for anew each time, as upgrades change it.
    struct Figures {
        float hp;
        float attack;
        float attackInterval;
        float attackDistance;
        std::string_view attackAnim;
        std::string_view deathAnim;
        Engine::Color hpColor;
    };

    explicit RebellionCombat(ActorController& owner);
    /// Only a rebellion enters it. A combatant that adds steps of his own calls this first.
    void Build() override;

    /// Enrols him. The rebellion calls `onExitRebellion` to let him go.
    void Join(bool isPrisoner, Engine::Callback<> onExitRebellion);
    /// Has the loiter keep to one of these areas.
    void ChooseWanderArea(const RebellionRunAimlessly& areas, ActorIdleState& loiter) const;

    /// The loiter of `FindTarget`.
    ActorIdleState* _wander = nullptr;

private:
    virtual Figures GetFigures() const = 0;
    /// The step `Start`: joins, and requests the next step.
    virtual void Begin() = 0;
    /// He has found nobody, and is about to wander.
    virtual void OnNoTarget() {}

    void StartFindTarget();
    void StartAttack();
    void Attack();
    void Strike(float damage);
    void FaceEnemy();
    bool IsCrowding() const;
    void StepAside();
    void Die();
    bool HasEnemy() const;

    ActorController& _actor;
    ActorMoveSate* _moveToEnemy = nullptr;
    Engine::Ref<RebellionActorState> _thisState;
    Engine::Ref<RebellionActorState> _enemy;
    /// Seconds to the next blow. It also runs down between two targets.
    float _attackTime = 0;
    bool _isResetStartFindTarget = false;
};

} // namespace Gaolwick
