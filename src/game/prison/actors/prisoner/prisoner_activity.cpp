// What a prisoner is doing, in the terms by which speech bubbles and prison events choose their characters.
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/actors/prisoner/psm_schedule.h"

namespace Gaolwick {
namespace {

ActorBubbleType BubbleOf(const PSM_Schedule& schedule) {
    const PS_Schedule stage = schedule.ActiveStateId();
    // The step is looked up only in stages that have a queue. In `Canteen`, "ToQueue" gives
    // `PrisonerQueue` and any other step gives `PrisonerCanteen`.
    const auto unlessQueuing = [&](ActorBubbleType type) {
        return schedule.GetDetailedActiveAction(stage) == "ToQueue" ? ActorBubbleType::PrisonerQueue : type;
    };
    switch (stage) {
    case PS_Schedule::Sleep:
        return ActorBubbleType::PrisonerSleep;
    case PS_Schedule::CellDetention:
        return ActorBubbleType::PrisonerCellDetention;
    case PS_Schedule::Bathhouse:
        return unlessQueuing(ActorBubbleType::PrisonerBathHouse);
    case PS_Schedule::Work:
        return unlessQueuing(ActorBubbleType::PrisonerWork);
    case PS_Schedule::Canteen:
        return unlessQueuing(ActorBubbleType::PrisonerCanteen);
    default:
        return ActorBubbleType::None;
    }
}

// This is stricter than the bubble, for the stage alone is not enough: the step or the animation
// must show that he is really at it. In `Canteen`, "DoInteraction" with "Eat" gives
// `PrisonerCanteen`, while "ToQueue" gives `None`. The names are compared as text, so a renamed
// step or animation would quietly end in `None`.
PrisonEventTriggerType ActivityOf(const PSM_Schedule& schedule, std::string_view anim) {
    using enum PrisonEventTriggerType;
    const PS_Schedule stage = schedule.ActiveStateId();
    const std::string_view step = schedule.GetDetailedActiveAction(stage);
    const bool isUsing = step == "DoInteraction";
    switch (stage) {
    case PS_Schedule::Sleep:
        // Any animation whose name contains "Sleep" will do; the other stages compare whole names.
        return isUsing && anim.find("Sleep") != std::string_view::npos ? PrisonerSleep : None;
    case PS_Schedule::CellDetention:
        return isUsing || step == "Competitive" ? PrisonerInCell : None;
    case PS_Schedule::Work:
        // Here the animation decides alone, whatever the step is.
        return anim == "Knock" || anim == "Manure" || anim == "Plough" ? PrisonerWork : None;
    case PS_Schedule::Canteen:
        return isUsing && anim == "Eat" ? PrisonerCanteen : None;
    default:
        return None;
    }
}

} // namespace

ActorBubbleType PrisonerController::GetActorBubbleType() const {
    // Before he has started there may be no machine to ask.
    if (!IsStarted())
        return ActorBubbleType::None;
    switch (PrisonerSM->ActiveStateId()) {
    case PrisonerState::EnterPrison:
        // Once the registration is over he has no bubble for the rest of `EnterPrison`.
        return PrisonerSM->IsRegistering() ? ActorBubbleType::PrisonerEnterPrison : ActorBubbleType::None;
    case PrisonerState::Schedule:
        return BubbleOf(PrisonerSM->Schedule);
    case PrisonerState::Beater:
        return ActorBubbleType::PrisonerBeater;
    case PrisonerState::Rebellion:
        return ActorBubbleType::PrisonerRebellion;
    default:
        return ActorBubbleType::None;
    }
}

PrisonEventTriggerType PrisonerController::GetEventStateType() const {
    if (!IsStarted())
        return PrisonEventTriggerType::None;
    if (PrisonerSM->IsIn(PrisonerState::Schedule))
        return ActivityOf(PrisonerSM->Schedule, CurrentAnim());
    // `Treat` alone does not mean that he lies in bed, so the animation is asked as well.
    const bool isInSickbed = PrisonerSM->IsIn(PrisonerState::Treat) && CurrentAnim() == "Sick";
    return isInSickbed ? PrisonEventTriggerType::PrisonerTreated : PrisonEventTriggerType::None;
}

} // namespace Gaolwick
