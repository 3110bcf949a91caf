// The enumerations of court trials. Their numbers are stored in tables and saves.
#pragma once

#include "engine/core/fields.h"
#include "game/config/fwd.h"

namespace Cfg::Gaolwick {

DESCRIBED_ENUM(CaseMethod, Dialogue, Question, Minigame);
DESCRIBED_ENUM(TrialRewardType, Cash, Gem, Exp);

/// Normal cases are tried by day, Hell cases by night.
DESCRIBED_ENUM(TrialVitalCaseSetType, Normal, Hell);

DESCRIBED_ENUM(TrialActorAnim, Default, Idle, Kneel_idle, Kneel, Beated);
DESCRIBED_ENUM(PlayerOptionType, Questioning, Arrest, Release, Mediate, CloseCase, MiniGame);

} // namespace Cfg::Gaolwick
