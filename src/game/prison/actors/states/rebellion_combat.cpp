/*
 * Runs one fighter as a machine of steps: search, chase, attack and death, with wandering when the
 * search finds nobody. `Start` is left to the derived class, whose `Begin` must call `Join` first,
 * because the later steps dereference `_thisState`. An enemy who has fallen or gone leads back to
 * `StartFindTarget`. The chase and the attack share `_enemy` and read it afresh, so replacing it
 * redirects him. A blow can end the whole rebellion, and `OnExit` then empties `Context` and
 * `_thisState`.
 */
#include "game/prison/actors/states/rebellion_combat.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_surface.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/actors/states/actor_idle_state.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/rebellion/rebellion_context.h"

namespace Gaolwick {
namespace {

using Step = RebellionStep;

constexpr float kShortestPause = 0.5f;
constexpr float kLongestPause = 2;
constexpr float kShortestAimInterval = 0.1f;
constexpr float kLongestAimInterval = 0.3f;
/// An enemy who steps back is still struck within this many attack distances.
constexpr float kReachFactor = 2;
/// Comrades who strike side by side keep this far apart, and shuffle this fast to get there.
constexpr float kElbowRoom = 0.7f;
constexpr float kShuffleSpeed = 1.5f;

} // namespace

RebellionCombat::RebellionCombat(ActorController& owner) : StateMachine(Engine::kNeedsExitTime), _actor(owner) {}

void RebellionCombat::Build() {
    _wander = &Add<ActorIdleState>(Step::FindTarget, _actor);
    _moveToEnemy = &Add<ActorMoveSate>(Step::MoveToEnemy, _actor);
    _wander->MinRandomTime = kShortestPause;
    _wander->MaxRandomTime = kLongestPause;
    SetStartState(Step::Start);
    AddState(Step::Start, {.onEnter = [this] { Begin(); }});
    AddState(Step::StartFindTarget, {.onEnter = [this] { StartFindTarget(); }});
    AddState(Step::AttackEnemy, {.onEnter = [this] { StartAttack(); }, .onLogic = [this] { Attack(); }});
    AddState(Step::Death, {.onEnter = [this] { Die(); }});
    // A chase also completes when he finds no path or is stuck, so he may arrive out of reach.
    // `Attack` measures the distance again and resumes the chase.
    AddTransition(Step::MoveToEnemy, Step::AttackEnemy, [this] { return _moveToEnemy->MoveComplete(); });
    AddTransitionFromAny(Step::Death, [this] { return _thisState && _thisState->IsDead(); });
}

void RebellionCombat::SetStateToEnemy(RebellionActorState& enemy) {
    if (!IsActive() || IsIn(Step::Death))
        return;
    _enemy = enemy;
    // A chase that is under way just turns to him. Entering it anew would clear what is set below.
    if (IsIn(Step::MoveToEnemy))
        return;
    // Looks `_enemy` up at each call instead of capturing one man, which lets the early return
    // above redirect a running chase. It does not check for null and relies on
    // `DynamicPositionValid`.
    _moveToEnemy->DynamicPosition = [this] { return _enemy->Actor->Position(); };
    // With the enemy gone he finishes the walk to the last point, and `StartAttack` then sends him
    // to search again.
    _moveToEnemy->DynamicPositionValid = [this] { return HasEnemy(); };
    _moveToEnemy->DynamicUpdateInterval = Engine::Random::Range(kShortestAimInterval, kLongestAimInterval);
    _moveToEnemy->EndReachedDistance = GetFigures().attackDistance;
    RequestStateChange(Step::MoveToEnemy);
}

void RebellionCombat::OnDeath() {
    if (!IsIn(Step::Death))
        RequestStateChange(Step::Death);
}

void RebellionCombat::OnLogic() {
    // Counted down before the steps run, so a blow that falls due in this frame is struck in it.
    _attackTime -= Engine::Time::Delta();
    StateMachine::OnLogic();
    // The flag is taken down only while he wanders; set during another step, it waits until then.
    // `_enemy` still holds the result of the last search, so he leaves the loiter only for a
    // different answer.
    if (IsIn(Step::FindTarget) && std::exchange(_isResetStartFindTarget, false)) {
        if (Context->FindEnemy(*_thisState) != _enemy)
            RequestStateChange(Step::StartFindTarget);
    } else if (IsIn(Step::MoveToEnemy) && HasEnemy() && _enemy->Combat->IsIn(Step::FindTarget)) {
        _isResetStartFindTarget = true;
    }
}

void RebellionCombat::OnExit() {
    StateMachine::OnExit();
    if (_actor.WorldUi) {
        _actor.WorldUi->CloseHp();
        _actor.WorldUi->Show();
    }
    // `Context` is emptied before the call, so a call that comes back here finds nothing left to
    // leave. The local reference keeps the rebellion alive until it returns.
    if (const Engine::Ref<RebellionContext> context = std::exchange(Context, nullptr))
        context->OnExitRebellion(_actor);
    _thisState = nullptr;
    _enemy = nullptr;
}

void RebellionCombat::Join(bool isPrisoner, Engine::Callback<> onExitRebellion) {
    _isResetStartFindTarget = false;
    RebellionActorState newcomer;
    newcomer.Actor = _actor;
    newcomer.Combat = this;
    newcomer.IsPrisoner = isPrisoner;
    newcomer.Hp = GetFigures().hp;
    newcomer.OnDead = {this, &RebellionCombat::OnDeath};
    newcomer.OnExitRebellion = std::move(onExitRebellion);
    // This has to be the object that the rebellion lists, as `IsCrowding` finds his own place in
    // the list by it.
    _thisState = Context->Join(newcomer);
}

void RebellionCombat::ChooseWanderArea(const RebellionRunAimlessly& areas, ActorIdleState& loiter) const {
    if (areas.Positions.empty()) {
        Engine::Log::Warning("One side of the rebellion has no places to wander in");
        loiter.Position = _actor.Position();
        return;
    }
    // Of several, the last is never drawn.
    const auto& area = areas.Positions[Engine::Random::Range(0, static_cast<int>(areas.Positions.size()) - 1)];
    loiter.Position = area.Position;
    loiter.RandomRange = area.Radius;
}

void RebellionCombat::StartFindTarget() {
    _enemy = Context->FindEnemy(*_thisState);
    if (_enemy)
        return SetStateToEnemy(*_enemy);
    // Comes before the request, so that an override can still set up `_wander` for the entry.
    OnNoTarget();
    RequestStateChange(Step::FindTarget);
}

void RebellionCombat::StartAttack() {
    if (!HasEnemy() || _enemy->IsDead() || !Context->OnStartAttack(*_thisState, *_enemy))
        return RequestStateChange(Step::StartFindTarget);
    _actor.PlayAnim(GetFigures().attackAnim);
    FaceEnemy();
}

void RebellionCombat::FaceEnemy() {
    const Engine::Vec3 towards = _enemy->Actor->Position() - _actor.Position();
    // Height is dropped to keep him upright. An enemy on the very same spot gives no direction,
    // and he keeps the rotation he has.
    if (const Engine::Vec3 level = Engine::Normalized({towards.x, 0, towards.z}); level != Engine::Vec3(0))
        _actor.Object().SetRotation(Engine::LookRotation(level));
}

void RebellionCombat::Attack() {
    const Figures figures = GetFigures();
    // Somebody else may have felled him.
    if (!HasEnemy() || _enemy->IsDead()) {
        _thisState->LeaveBattle();
        RequestStateChange(Step::StartFindTarget);
    } else if (glm::distance(_actor.Position(), _enemy->Actor->Position()) > kReachFactor * figures.attackDistance) {
        SetStateToEnemy(*_enemy);
    } else if (_attackTime <= 0) {
        // Overrun is not carried over: at -0.4 with an interval of 1, the next blow comes after 1
        // second, not 0.6.
        _attackTime = figures.attackInterval;
        Strike(figures.attack);
    } else if (IsCrowding()) {
        StepAside();
    }
}

// Of two who stand in each other, the one who joined later makes room.
bool RebellionCombat::HasEnemy() const {
    return _enemy && _enemy->Actor && _enemy->Combat;
}

bool RebellionCombat::IsCrowding() const {
    for (const auto& comrade : _thisState->IsPrisoner ? Context->AllPrisoner() : Context->AllJailer()) {
        // Comrades listed after him are left to make room themselves. With A, B and C in one spot,
        // B gives way to A, and C to both. If two gave way to each other, they would shuffle the
        // same way and stay together.
        if (comrade == _thisState)
            break;
        if (comrade->Combat && comrade->Combat->IsIn(Step::AttackEnemy) &&
            glm::distance(comrade->Actor->Position(), _actor.Position()) < kElbowRoom)
            return true;
    }
    return false;
}

// Always the same way round the enemy, so that he cannot be caught between two comrades.
void RebellionCombat::StepAside() {
    const Engine::Vec3 towards = _enemy->Actor->Position() - _actor.Position();
    const Engine::Vec3 side = Engine::Normalized({towards.z, 0, -towards.x});
    // At 60 frames a second this is 1.5 / 60 = 0.025 a frame, so he clears a comrade on the same
    // spot in about half a second.
    const Engine::Vec3 wanted = _actor.Position() + side * (kShuffleSpeed * Engine::Time::Delta());
    const Engine::NavMesh* mesh = Engine::NavSurface::CurrentMesh();
    if (const auto free = mesh ? mesh->SamplePosition(wanted, kElbowRoom) : std::nullopt) {
        _actor.Object().SetPosition(*free);
        FaceEnemy();
    }
}

void RebellionCombat::Strike(float damage) {
    _enemy->Hp -= damage;
    if (_enemy->IsDead()) {
        Context->OnDead(*_enemy);
        // That may have been the last enemy, and the end of the rebellion.
        if (!IsActive())
            return;
        // `_thisState` may be used here only because the machine is still active.
        _thisState->LeaveBattle();
        RequestStateChange(Step::StartFindTarget);
    } else if (const Engine::Ref<ActorWorldUi> bar = _enemy->Actor->WorldUi) {
        const Figures struck = _enemy->Combat->GetFigures();
        // The bar has to be open first, as the two setters below do nothing without one.
        bar->ShowHp();
        bar->SetHpColor(struck.hpColor);
        bar->SetHpUiProcess(_enemy->Hp / struck.hp);
    }
}

void RebellionCombat::Die() {
    if (_actor.WorldUi) {
        _actor.WorldUi->CloseHp();
        _actor.WorldUi->Hide();
    }
    _actor.PlayAnim(GetFigures().deathAnim);
    _thisState->LeaveBattle();
    Context->TryResetStartFindTarget(true, true);
}

} // namespace Gaolwick
