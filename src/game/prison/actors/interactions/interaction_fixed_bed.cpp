/*
 * Puts a prisoner at the point whose index ActorLinks gives for him, instead of letting
 * ChoosePoint pick one; the base class still checks for room and keeps the state.
 */
#include "game/prison/actors/interactions/interaction_fixed_bed.h"

#include "engine/scene/registry.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/actors/actor_links.h"
#include "game/prison/actors/interactions/actor_queue.h"

namespace Gaolwick {

REGISTER_COMPONENT(InteractionFixedBed);

InteractionFixedBed::InteractionFixedBed() {
    _durationInfo.Type = InteractionDurationType::Schedule;
    IsShowAccelerateUi = false;
}

std::shared_ptr<DoInteractionBaseState> InteractionFixedBed::Receive(ActorController& actor) {
    const std::optional<int> bedIndex = ActorLinks::BedIndexOf(actor);
    if (!bedIndex)
        throw Engine::Error("不支持非 PrisonerController 交互 Actor:" + actor.Object().Name());
    RequireRoomFor(actor);
    // The user is paired with no staff. An index past the last point makes at() throw before he is
    // added.
    const auto sleeper = AddUser(actor, {Points().at(static_cast<std::size_t>(*bedIndex)), nullptr});
    sleeper->SetNeedsExitTime(false);
    return sleeper;
}

} // namespace Gaolwick
