/*
 * Gives the shared rebellion combat its prisoner side: his figures, an opening spell of aimless
 * running, and a place to wander when no target is found. `Begin` joins him to the rebellion and
 * draws the length of that spell, and the transition added in `Build` counts it down before the
 * search for a target starts.
 */
#include "game/prison/actors/prisoner/psm_rebellion.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/actors/states/actor_idle_state.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/rebellion/rebellion_context.h"

namespace Gaolwick {

PSM_Rebellion::PSM_Rebellion(PrisonerController& owner) : RebellionCombat(owner), _owner(owner) {}

void PSM_Rebellion::Build() {
    RebellionCombat::Build();
    _initRunAimlessly = &Add<ActorIdleState>(PS_Rebellion::InitRunAimlessly, _owner);
    // The condition does the counting itself, so it must be polled once per frame. From 2 seconds,
    // with frames of 0.5, it holds at the fourth check.
    AddTransition(PS_Rebellion::InitRunAimlessly, PS_Rebellion::StartFindTarget, [this] {
        _initRunAimlesslyTime -= Engine::Time::Delta();
        return _initRunAimlesslyTime <= 0;
    });
}

RebellionCombat::Figures PSM_Rebellion::GetFigures() const {
    const RebellionConfig& config = RebellionConfig::Instance();
    return {.hp = _owner.GetHp(),
            .attack = _owner.GetAttack(),
            .attackInterval = _owner.GetAttackInterval(),
            .attackDistance = _owner.GetAttackDistance(),
            .attackAnim = config.RebellionAttackAnim_Prisoner,
            .deathAnim = config.RebellionDeathAnim_Prisoner,
            .hpColor = config.RebellionHpColor_Prisoner};
}

void PSM_Rebellion::Begin() {
    ChooseWanderArea(Context->RunAimlessly_Prisoner(), *_initRunAimlessly);
    Join(true, {this, [this] { _owner.PrisonerSM->ReleaseRebellion(); }});
    // Drawn anew at each start, so that the rebels do not all turn to fighting at the same moment.
    const Engine::Vec2 seconds = RebellionConfig::Instance().RebellionRunAimlesslyTimeRange_Prisoner;
    _initRunAimlesslyTime = Engine::Random::Range(seconds.x, seconds.y);
    RequestStateChange(PS_Rebellion::InitRunAimlessly);
}

void PSM_Rebellion::OnNoTarget() {
    _wander->Position = _owner.Position();
    _wander->RandomRange = RebellionConfig::Instance().RebellionPrisonerAimlesslyRange;
}

} // namespace Gaolwick
