#include "game/prison/actors/jailer/jsm_blocked_rebellion.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/framework/assets/game_config.h"
#include "game/prison/actors/jailer/jailer_controller.h"
#include "game/prison/actors/jailer/jailer_state_machine.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/states/actor_idle_state.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/rebellion/rebellion_context.h"

namespace Gaolwick {
namespace {

using Step = JS_BlockedRebellion;

constexpr float kShortestPause = 0.5f;
constexpr float kLongestPause = 2;
constexpr float kShortestAimInterval = 0.1f;
constexpr float kLongestAimInterval = 0.3f;
/// A rebel who steps back is still struck within this many attack distances.
constexpr float kReachFactor = 2;

} // namespace

JSM_BlockedRebellion::JSM_BlockedRebellion(JailerController& owner)
    : StateMachine(Engine::kNeedsExitTime), _owner(owner), _wander(Add<ActorIdleState>(Step::FindTarget, owner)),
      _moveToEnemy(Add<ActorMoveSate>(Step::MoveToEnemy, owner)) {
    _wander.MinRandomTime = kShortestPause;
    _wander.MaxRandomTime = kLongestPause;
    SetStartState(Step::Start);
    AddState(Step::Start, {.onEnter = [this] { Join(); }});
    AddState(Step::StartFindTarget, {.onEnter = [this] { StartFindTarget(); }});
    AddState(Step::AttackEnemy, {.onEnter = [this] { StartAttack(); }, .onLogic = [this] { Attack(); }});
    AddState(Step::Death, {.onEnter = [this] { Die(); }});
    AddTransition(Step::MoveToEnemy, Step::AttackEnemy, [this] { return _moveToEnemy.MoveComplete(); });
    AddTransitionFromAny(Step::Death, [this] { return _thisState && _thisState->IsDead(); });
}

void JSM_BlockedRebellion::SetStateToEnemy(RebellionPrisoner& enemy) {
    if (!IsActive() || IsIn(Step::Death))
        return;
    _enemy = enemy;
    // A chase that is under way just turns to him. Entering it anew would clear what is set below.
    if (IsIn(Step::MoveToEnemy))
        return;
    _moveToEnemy.DynamicPosition = [this] { return _enemy->Actor->Position(); };
    _moveToEnemy.DynamicPositionValid = [this] { return HasEnemy(); };
    _moveToEnemy.DynamicUpdateInterval = Engine::Random::Range(kShortestAimInterval, kLongestAimInterval);
    _moveToEnemy.EndReachedDistance = _owner.GetAttackDistance();
    RequestStateChange(Step::MoveToEnemy);
}

void JSM_BlockedRebellion::OnDeath() {
    if (!IsIn(Step::Death))
        RequestStateChange(Step::Death);
}

void JSM_BlockedRebellion::OnLogic() {
    _attackTime -= Engine::Time::Delta();
    StateMachine::OnLogic();
    if (IsIn(Step::FindTarget) && std::exchange(_isResetStartFindTarget, false)) {
        if (Context->FindEnemy(*_thisState) != _enemy)
            RequestStateChange(Step::StartFindTarget);
    } else if (IsIn(Step::MoveToEnemy) && IsEnemyWandering()) {
        _isResetStartFindTarget = true;
    }
}

void JSM_BlockedRebellion::OnExit() {
    StateMachine::OnExit();
    if (_owner.WorldUi) {
        _owner.WorldUi->CloseHp();
        _owner.WorldUi->Show();
    }
    if (const Engine::Ref<RebellionContext> context = std::exchange(Context, nullptr))
        context->OnExitRebellion(_owner);
    _thisState = nullptr;
    _enemy = nullptr;
}

void JSM_BlockedRebellion::Join() {
    _isResetStartFindTarget = false;
    ChooseWanderArea();
    _thisState = Context->Join(_owner, {this, &JSM_BlockedRebellion::OnDeath},
                               {this, [this] { _owner.JailerStateMachine->ReleaseRebellion(); }});
    RequestStateChange(Step::StartFindTarget);
}

void JSM_BlockedRebellion::ChooseWanderArea() {
    const auto& areas = Context->RunAimlessly_Jailer().Positions;
    if (areas.empty()) {
        Engine::Log::Warning("The rebelling cell area has no places for jailers to wander in");
        _wander.Position = _owner.Position();
        return;
    }
    // Of several, the last is never drawn.
    const auto& area = areas[Engine::Random::Range(0, static_cast<int>(areas.size()) - 1)];
    _wander.Position = area.Position;
    _wander.RandomRange = area.Radius;
}

void JSM_BlockedRebellion::StartFindTarget() {
    _enemy = Context->FindEnemy(*_thisState);
    if (_enemy)
        SetStateToEnemy(*_enemy);
    else
        RequestStateChange(Step::FindTarget);
}

void JSM_BlockedRebellion::StartAttack() {
    if (!HasEnemy() || _enemy->IsDead() || !Context->OnStartAttack(*_enemy, *_thisState, false))
        return RequestStateChange(Step::StartFindTarget);
    _owner.PlayAnim(GameConfig::Instance().RebellionAttackAnim_Jailer);
    const Engine::Vec3 towards = _enemy->Actor->Position() - _owner.Position();
    if (const Engine::Vec3 level = Engine::Normalized({towards.x, 0, towards.z}); level != Engine::Vec3(0))
        _owner.Object().SetRotation(Engine::LookRotation(level));
}

void JSM_BlockedRebellion::Attack() {
    // Somebody else may have felled him.
    if (!HasEnemy() || _enemy->IsDead()) {
        _thisState->LeaveBattle();
        RequestStateChange(Step::StartFindTarget);
    } else if (glm::distance(_owner.Position(), _enemy->Actor->Position()) > kReachFactor * _owner.GetAttackDistance()) {
        SetStateToEnemy(*_enemy);
    } else if (_attackTime <= 0) {
        _attackTime = _owner.GetAttackInterval();
        Strike();
    }
}

void JSM_BlockedRebellion::Strike() {
    _enemy->Hp -= _owner.GetAttack();
    if (_enemy->IsDead()) {
        Context->OnDead(*_enemy);
        // That may have been the last rebel, and the end of the rebellion.
        if (!IsActive())
            return;
        _thisState->LeaveBattle();
        RequestStateChange(Step::StartFindTarget);
    } else if (const Engine::Ref<ActorWorldUi> bar = _enemy->Actor->WorldUi) {
        bar->ShowHp();
        bar->SetHpColor(GameConfig::Instance().RebellionHpColor_Prisoner);
    }
    if (HasEnemy() && _enemy->Actor->WorldUi)
        _enemy->Actor->WorldUi->SetHpUiProcess(_enemy->Hp / _enemy->Actor->GetHp());
}

void JSM_BlockedRebellion::Die() {
    if (_owner.WorldUi) {
        _owner.WorldUi->CloseHp();
        _owner.WorldUi->Hide();
    }
    _owner.PlayAnim(GameConfig::Instance().RebellionDeathAnim_Jailer);
    _thisState->LeaveBattle();
    Context->TryResetStartFindTarget(true, true);
}

bool JSM_BlockedRebellion::IsEnemyWandering() const {
    // WIRE(discipline): HasEnemy() && that prisoner's PSM_Rebellion IsIn FindTarget
    return false;
}

} // namespace Gaolwick
