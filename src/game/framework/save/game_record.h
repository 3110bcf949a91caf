// The whole saved state of a player (see docs/save_format.md).
//
// Every save starts from a fresh record, which each manager fills in its `Save`. A record is a snapshot: it holds
// copies, and sees no later change. The member names are the keys of the file, so the misspelled ones stay.
//
// The record is made of the parts of its owners (parts/), each of which declares its members once, with their ranges;
// a manager keeps its part as its saved state and copies it whole:
//
//     void Load(const GameRecord& record) { _saved = static_cast<const AccountPart&>(record); }
//     void Save(GameRecord& record) const { static_cast<AccountPart&>(record) = _saved; }
#pragma once

#include "game/framework/save/parts/accelerate_part.h"
#include "game/framework/save/parts/account_part.h"
#include "game/framework/save/parts/dispatch_part.h"
#include "game/framework/save/parts/festival_part.h"
#include "game/framework/save/parts/level_part.h"
#include "game/framework/save/parts/quest_part.h"
#include "game/framework/save/parts/record_head.h"
#include "game/framework/save/parts/room_part.h"
#include "game/framework/save/parts/shop_part.h"
#include "game/framework/save/parts/time_part.h"
#include "game/framework/save/parts/timed_reward_part.h"
#include "game/framework/save/parts/trial_part.h"
#include "game/framework/save/parts/tutorial_part.h"
#include "game/framework/save/parts/unowned_part.h"

namespace Gaolwick {

struct GameRecord : RecordHead,
                    AccountPart,
                    TimePart,
                    OldClockPart,
                    LevelPart,
                    AcceleratePart,
                    RoomPart,
                    QuestPart,
                    OfficialBusinessPart,
                    TrialPart,
                    HoldJailerPart,
                    DispatchPart,
                    FestivalPart,
                    OnlineRewardPart,
                    SevenDaysBonusPart,
                    ShopPart,
                    PurchasePart,
                    TutorialPart,
                    UnownedPart {
    template <class K, class V>
    using Map = Engine::OrderedMap<K, V>;

    bool IsNewGame() const { return version == GameRecordVersion::NoRecord; }

    /// The compact JSON text of a save file, and back. `Parse` throws when the text holds no record.
    std::string Serialize() const;
    static GameRecord Parse(std::string_view json);

    /// Calls `visit(part)` for each part, in the order of the bases.
    template <class Visit>
    void VisitParts(Visit&& visit) {
        visit(static_cast<RecordHead&>(*this));
        visit(static_cast<AccountPart&>(*this));
        visit(static_cast<TimePart&>(*this));
        visit(static_cast<OldClockPart&>(*this));
        visit(static_cast<LevelPart&>(*this));
        visit(static_cast<AcceleratePart&>(*this));
        visit(static_cast<RoomPart&>(*this));
        visit(static_cast<QuestPart&>(*this));
        visit(static_cast<OfficialBusinessPart&>(*this));
        visit(static_cast<TrialPart&>(*this));
        visit(static_cast<HoldJailerPart&>(*this));
        visit(static_cast<DispatchPart&>(*this));
        visit(static_cast<FestivalPart&>(*this));
        visit(static_cast<OnlineRewardPart&>(*this));
        visit(static_cast<SevenDaysBonusPart&>(*this));
        visit(static_cast<ShopPart&>(*this));
        visit(static_cast<PurchasePart&>(*this));
        visit(static_cast<TutorialPart&>(*this));
        visit(static_cast<UnownedPart&>(*this));
    }

    // The order of the keys in the file. Each is a member of one of the parts.
    FIELDS(version, dateTime, transactionName, IsFirstGameLevel, currentGameLevel, gameLevelRecordData,
           accelerationPower, superAccelerationEndTime, AllowanceParameter, DoubleGainEndTime, DoubleGainProgressCount,
           DoubleGainGoldRewardDailyCount, lastAccBuildAdTimes, AccBuildAdCounts, QuickPassAdWatchTime, analytics,
           ConstableCharaOwnedData, Gem, AdTicket, lastSynDate, lastHour, firstLoginDate, TotalOnlineSeconds,
           GachaPermissionFreeDic, GachaPermissionAds, GachaPermissionAdsStartRecoverTime, HoldJailerDataDic,
           dispatchRecordDic, occupiedJailerList, dispatchStock, lastAddStocTime, ItemRecordVersion, _itemRecordData,
           redEnvelopeAmount, fuAmount, questPassed, questRecordList, rewardPassed, adSlotToday, bigCashRecord,
           LastSavedBundleVersion, officerLevel, officerExp, officerPrisonerMoralize, officerCase, levelProgress,
           hasGetLevelUpCash, officerLevelSeconds, IsNeedAppPop, hasOpenGameHelpPage, fixedEventIndex,
           fixedEventCompletedToday, prisonerReleaseInAdvanceAmount, OfficialBusiness, lastExitOfficerLevel,
           lastExitOfficerExp, VaildOnlineSeconds, OnlineRewardGroupActiveTimeStamp, CurrOnlineRewardGroup,
           questRecordDataDic, QuestAdCount, QUestGroupAdCount, QuestAdTargetCount, _roomRecordData,
           LastUnlockSubsidyTime, SevenDaysSignInCount, AcquiredSevenDaysBonus, BonusAfterSevenDays, ShopRecordDataDic,
           GoldVideoCount, ShopPenaltyRefreshCount, isNoAds, adRevenue, iapRevenue, adRevenue001Pool, allRevenue001Pool,
           iapBuyTimes, giftPacksBuyCountLeft, GameHour, GameMinute, GameDay, TortureInstrumentStates,
           VitalCasePassedDic, GeneralCasePassedDic, InvestigatingCaseSet, ActiveGeneralCaseList,
           CurrRandomGeneralCasePool, TrialPermissionFree, TrialPermissionAds, IsTrialAppPopActived, VitalCaseSucceed,
           GeneralCaseSucceed, CompletedGuide, GuideCompleteDay, UserName, WhackMoleGuideCompleted, saveNumber,
           pendingSpecialRewards)
};

} // namespace Gaolwick
