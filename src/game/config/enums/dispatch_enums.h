// The enumerations of dispatch missions and collected jailers. Their numbers are stored in tables and saves.
#pragma once

#include "engine/core/fields.h"
#include "game/config/fwd.h"

namespace Cfg::Gaolwick {

DESCRIBED_ENUM(DispatchType, Force, IQ, EQ, All);
DESCRIBED_ENUM(DispatchRewardType, Coin, Gem, Penalty);
DESCRIBED_ENUM(DispatchSpecialRewardType, Coin, Gem, Penalty, HoldJailer = 4, Unknown);
DESCRIBED_ENUM(HoldJailerPropertyType, None, Force, IQ, EQ);
DESCRIBED_ENUM(HoldJailerRarity, Normal, Rare, SuperRare);
DESCRIBED_ENUM(HoldJailerCostType, Coin, Gem, Pieces);
DESCRIBED_ENUM(GachaRewardType, Jailer, SpecialItem, TortureInstrument, Cash);

} // namespace Cfg::Gaolwick
