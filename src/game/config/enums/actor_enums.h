// The enumerations of characters and their daily schedules. Their numbers are stored in tables.
#pragma once

#include "engine/core/fields.h"
#include "game/config/fwd.h"

namespace Cfg::Gaolwick {

DESCRIBED_ENUM(PrisonerHazardLevel, Low, Medium, High);

/// What an actor is doing when it may show a speech bubble. None never shows one.
DESCRIBED_ENUM(ActorBubbleType, None, JailerPatrol, JailerBlockedFight, CookCook, CookFoodDelivery, FactotumWashClothes,
               FactotumClean, DoctorWork, DoctorRoaming, PrisonerEnterPrison, PrisonerReleaseFromPrison,
               PrisonerCellDetention, PrisonerBathHouse, PrisonerWork, PrisonerCanteen, PrisonerSleep, PrisonerQueue,
               PrisonerBeater, PrisonerRebellion, CookIdle, FactotumIdle);

DESCRIBED_ENUM(ScheduleStageType, Sleep, CellDetention, Bathhouse, Work, Canteen);
DESCRIBED_ENUM(CookScheduleStageType, Idle, Cook, FoodDelivery);
DESCRIBED_ENUM(FactotumScheduleStageType, Clean, DeliveryClothes, WashClothes);

} // namespace Cfg::Gaolwick
