// A jailer in a rebellion. He chases the nearest rebel and strikes him until one of them falls, and wanders while none is
// free. A fallen jailer lies there until the rebellion lets him go.
#pragma once

#include "engine/machine/state_machine.h"
#include "game/prison/inmates/rebellion/rebellion_actor_state.h"

namespace Gaolwick {

class ActorIdleState;
class ActorMoveSate;
class RebellionContext;

enum class JS_BlockedRebellion { Start, StartFindTarget, FindTarget, MoveToEnemy, AttackEnemy, Death };

class JSM_BlockedRebellion final : public Engine::StateMachine<JS_BlockedRebellion>, public Engine::Referable {
public:
    /// Must be set before each entry.
    Engine::Ref<RebellionContext> Context;

    explicit JSM_BlockedRebellion(JailerController& owner);

    /// He goes after that rebel.
    void SetStateToEnemy(RebellionPrisoner& enemy);
    /// If he is wandering, he will look for a target again.
    void TryResetStartFindTarget() { _isResetStartFindTarget = true; }
    void OnDeath();

    void OnLogic() override;
    void OnExit() override;

private:
    void Join();
    void ChooseWanderArea();
    void StartFindTarget();
    void StartAttack();
    void Attack();
    void Strike();
    void Die();
    bool HasEnemy() const { return _enemy && _enemy->Actor; }
    bool IsEnemyWandering() const;

    JailerController& _owner;
    ActorIdleState& _wander;
    ActorMoveSate& _moveToEnemy;
    Engine::Ref<RebellionJailer> _thisState;
    Engine::Ref<RebellionPrisoner> _enemy;
    /// Seconds to the next blow. It also runs down between two targets.
    float _attackTime = 0;
    bool _isResetStartFindTarget = false;
};

} // namespace Gaolwick
