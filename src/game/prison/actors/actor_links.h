// What the interactions and service points need of the prisoners, the staff and their managers, which are all built on
// top of them. The interactions reach upwards only through these.
#pragma once

#include "engine/core/ref.h"
#include "game/config/fwd.h"

#include <functional>
#include <optional>

namespace Gaolwick {

class ActorController;
class InteractionBase;
class RoomFactotumInfo;
struct ItemAttributes;

namespace ActorLinks {

/// Null while there is no current stage.
const ScheduleStage* PrisonerStage();
const FactotumScheduleStage* FactotumStage();

/// None for anybody but a prisoner.
std::optional<int> BedIndexOf(ActorController& actor);
/// Adds to a prisoner's attributes, and with `showChange` shows over him what he really gained. Throws for anybody
/// else.
void AddAttributes(ActorController& actor, const ItemAttributes& gain, float factor, bool showChange);
/// Opens the bars of a gain that is coming. Does nothing for anybody but a prisoner.
void ShowAttributeProgress(ActorController& actor, const ItemAttributes& gain, float duration,
                           std::function<float()> elapsed, float factor);

void AddFood();
void RemoveFood(InteractionBase& diningWindow);
void OnGarbageCleaned(RoomFactotumInfo& room);

} // namespace ActorLinks
} // namespace Gaolwick
