// The places where a video is offered. The name is sent to the ad network and to analytics as it is spelled here.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

DESCRIBED_ENUM(VideoSceneId, PARSE_ERROR, superAcceleration, offline, allowance, doubleGain, shopGem1, shopGem2,
               shopGem4, shopGem8, shopGem16, shopRefresh, questGem, questCash, trialReselect, trialMiniGameSkip,
               trialTimes, trialVital, trialGeneral, reduceBuildTime, penaltyGoldIngot, rebellionFailure, penaltyVideo,
               BuildPageGem, BuildPageCash, OnlineRewardDouble, SevenDaysBonus1, SevenDaysBonus2, SevenDaysBonus3,
               SevenDaysBonus4, SevenDaysBonus5, SevenDaysBonus6, SevenDaysBonus7, SevenDaysBonus8,
               CompleteAllOfficialEvents, CompleteOfficialEvents, OfficialEventsAdReward,
               OfficialEventsAdRewardMultiple, OfficialBusinesProcessRetry, PrisonEvent, PrisonEventPenalty, Gacha,
               DispatchSpecialReward, DispatchUnknownSpecialReward, RedEnvelopeTrippleReward, NewYearSlot);

} // namespace Gaolwick
