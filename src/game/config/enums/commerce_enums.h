// The enumerations of the shop, the store products and the timed rewards. Their numbers are stored in tables and saves.
#pragma once

#include "engine/core/fields.h"
#include "game/config/fwd.h"

namespace Cfg::Gaolwick {

DESCRIBED_ENUM(ShopItemType, Cash, Gem, Penalty);

/// Gold is paid in gems, AD by watching videos, IAP in the store.
DESCRIBED_ENUM(ShopCostType, Gold, AD, IAP);

DESCRIBED_ENUM(IAPId, None, NoAds, Gem100, Gem300, Gem800, Gem1800, Gem5200, Gem12000, OnlyOncePack, PremiumItemPack,
               ItemPack, AdTicker1, AdTicker2, AdTicker3);

/// CashMin counts minutes of allowance; PenaltyGroup1 grants each of the six instruments.
DESCRIBED_ENUM(CommonRewardType, NoAds, Gem, CashMin, PenaltyGroup1, PenaltyFire, PenaltyChili, PenaltyFrozen,
               PenaltyAcupuncture, PenaltyLaugh, PenaltyRun, AdTicket, EndPosition);

DESCRIBED_ENUM(OnlineRewardType, Cash, Gem, TortureInstrument);
DESCRIBED_ENUM(SevenDaysBonusType, Cash, Gem, TortureInstrument);
DESCRIBED_ENUM(NewYearQuestType, UpdateFacility, ReleasePrisoner, CompleteTrial, UsePenaly, CompleteDispatch);
DESCRIBED_ENUM(NewYearRewardType, Coin, Gem, Penalty, HoldJailer = 4);

} // namespace Cfg::Gaolwick
