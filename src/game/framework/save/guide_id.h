// The tutorial's guides. Numbers and names are both written into saves.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

DESCRIBED_ENUM(GuideId, Comic, Simulation, Penalty, Trial, OfficerLevelUp, SwitchMap, WoodAndWater, Task,
               OfficialBusiness, SpotIt, WhackMole, PlayCards, PrisonEvent, ReleasePrisoner, HoldJailer);

} // namespace Gaolwick
