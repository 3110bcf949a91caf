/*
 * Supplies the jailer's side of the shared rebellion combat: his figures, his wander area and what
 * happens when he is let go. The figures come from the controller's getters, so level scaling and
 * item bonuses count here too.
 */
#include "game/prison/actors/jailer/jsm_blocked_rebellion.h"

#include "game/prison/actors/jailer/jailer_controller.h"
#include "game/prison/actors/jailer/jailer_state_machine.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/rebellion/rebellion_context.h"

namespace Gaolwick {

JSM_BlockedRebellion::JSM_BlockedRebellion(JailerController& owner) : RebellionCombat(owner), _owner(owner) {}

RebellionCombat::Figures JSM_BlockedRebellion::GetFigures() const {
    const RebellionConfig& config = RebellionConfig::Instance();
    return {.hp = _owner.GetHp(),
            .attack = _owner.GetAttack(),
            .attackInterval = _owner.GetAttackInterval(),
            .attackDistance = _owner.GetAttackDistance(),
            .attackAnim = config.RebellionAttackAnim_Jailer,
            .deathAnim = config.RebellionDeathAnim_Jailer,
            .hpColor = config.RebellionHpColor_Jailer};
}

void JSM_BlockedRebellion::Begin() {
    // `Context` must be set by now; `ToBlockedRebellion` does so before it requests the state.
    ChooseWanderArea(Context->RunAimlessly_Jailer(), *_wander);
    // The callback leads back to `Patrol` through the parent machine, and does nothing if he has
    // already left the rebellion.
    Join(false, {this, [this] { _owner.JailerStateMachine->ReleaseRebellion(); }});
    RequestStateChange(JS_BlockedRebellion::StartFindTarget);
}

} // namespace Gaolwick
