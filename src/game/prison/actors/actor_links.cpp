/*
 * Carries calls from the interactions up to the prisoners, the staff and their managers. Each
 * function finds its target at the moment of the call, through a manager's Current() or by a cast
 * of the actor, and keeps nothing between calls. What happens to an actor who is not a prisoner
 * differs from function to function: an empty result, an exception or nothing at all.
 */
#include "game/prison/actors/actor_links.h"

#include "engine/core/error.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/inmates/staff/factotum_manager.h"

namespace Gaolwick::ActorLinks {

const ScheduleStage* PrisonerStage() {
    const Engine::Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    return prisoners ? prisoners->CurrentStage() : nullptr;
}

const FactotumScheduleStage* FactotumStage() {
    const Engine::Ref<FactotumManager> cleaners = FactotumManager::Current();
    return cleaners ? cleaners->CurrentStage() : nullptr;
}

std::optional<int> BedIndexOf(ActorController& actor) {
    const auto* prisoner = dynamic_cast<PrisonerController*>(&actor);
    // The cast gives null for every other kind of actor, so an empty result differs from any real
    // index.
    return prisoner ? std::optional(prisoner->BedIndex) : std::nullopt;
}

void AddAttributes(ActorController& actor, const ItemAttributes& gain, float factor, bool showChange) {
    const auto* prisoner = dynamic_cast<PrisonerController*>(&actor);
    if (!prisoner)
        throw Engine::Error("\"" + actor.Object().Name() + "\" has used an item that is only for prisoners");
    PrisonerAttributes& attributes = prisoner->Record->Attributes;
    // `attributes` refers to the prisoner's own record, which Add changes in place. The copy must
    // come first, or there would be no difference to show.
    const PrisonerAttributes before = attributes;
    attributes.Add(gain, factor);
    if (showChange && actor.WorldUi)
        actor.WorldUi->ShowAttributeChange(PrisonerAttributes::Difference(before, attributes));
}

void ShowAttributeProgress(ActorController& actor, const ItemAttributes& gain, float duration,
                           std::function<float()> elapsed, float factor) {
    if (auto* prisoner = dynamic_cast<PrisonerController*>(&actor); prisoner && actor.WorldUi)
        actor.WorldUi->ShowAttributeChangeProcess(*prisoner, gain, duration, std::move(elapsed), factor);
}

void AddFood() {
    CookManager::Current()->AddFood();
}

void RemoveFood(InteractionBase& diningWindow) {
    CookManager::Current()->RemoveFood(diningWindow);
}

void OnGarbageCleaned(RoomFactotumInfo& room) {
    room.CleanGarbage();
}

} // namespace Gaolwick::ActorLinks
