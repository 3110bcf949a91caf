// The rules of prison events that need no prison.
#pragma once

#include "game/config/records/quest_records.h"

#include <optional>

namespace Gaolwick::EventRules {

/// Up to `count` different events, each drawn by its weight. Fewer come back when too few have a positive weight.
std::vector<const PrisonEventInfo*> Draw(const std::vector<PrisonEventInfo>& events, int count);

int Experience(float officerFactor, float ratio, int unit);

/// The instrument that the action uses, if it names one.
std::optional<int> InstrumentOf(PrisonEventActionType action);
bool IsVideo(PrisonEventActionType action);
bool IsMiniGame(PrisonEventActionType action);
/// Whether it takes an instrument, of the player's choosing or its own.
bool IsPenalty(PrisonEventActionType action);

} // namespace Gaolwick::EventRules
