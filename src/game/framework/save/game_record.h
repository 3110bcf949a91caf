// The whole saved state of a player (see docs/save_format.md).
//
// Every save starts from a fresh record, which each manager fills in its `Save`. A record is a snapshot: it holds
// copies, and sees no later change. The member names are the keys of the file, so the misspelled ones stay.
#pragma once

#include "game/framework/save/account_records.h"
#include "game/framework/save/commerce_records.h"
#include "game/framework/save/dispatch_records.h"
#include "game/framework/save/game_level_record.h"
#include "game/framework/save/guide_id.h"
#include "game/framework/save/quest_records.h"
#include "game/framework/save/room_records.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/save/trial_records.h"

namespace Gaolwick {

enum class GameRecordVersion {
    NoRecord,             ///< A new player: every manager takes its defaults.
    InitialVersion,       ///< One game clock for all prisons.
    GlobalTimeToLeveTime, ///< A game clock for each prison.
};

struct GameRecord {
    template <class K, class V>
    using Map = Engine::OrderedMap<K, V>;

    bool IsNewGame() const { return version == GameRecordVersion::NoRecord; }

    /// The compact JSON text of a save file, and back. `Parse` throws when the text holds no record.
    std::string Serialize() const;
    static GameRecord Parse(std::string_view json);

    // RecordManager.
    GameRecordVersion version = GameRecordVersion::NoRecord;
    std::string dateTime;                                           ///< When it was saved.
    ETransactionName transactionName = ETransactionName::FirstLoad; ///< Why it was saved.
    std::string UserName = "用户名";                                ///< Carried from save to save.
    /// One more than the save before, so that the order of the saves survives a copy that loses the files' times. 0
    /// in a record written before saves were numbered.
    std::int64_t saveNumber = 0;

    // AccountManager.
    Map<std::string, int> analytics;
    int Gem = 0;
    int AdTicket = 0;
    int LastSavedBundleVersion = 0;
    int officerLevel = 0;
    int officerExp = 0;
    int officerPrisonerMoralize = 0;
    int officerCase = 0;
    int levelProgress = 0; ///< The highest prison id entered.
    Map<int, bool> hasGetLevelUpCash;
    float officerLevelSeconds = 0; ///< Online seconds at the last promotion.
    bool IsNeedAppPop = false;
    bool hasOpenGameHelpPage = false;
    int fixedEventIndex = 0;
    int fixedEventCompletedToday = 0;
    int prisonerReleaseInAdvanceAmount = 0;
    int lastExitOfficerLevel = 0;
    int lastExitOfficerExp = 0;
    bool isNoAds = false;
    double adRevenue = 0;
    double iapRevenue = 0;
    double adRevenue001Pool = 0;
    double allRevenue001Pool = 0;
    Map<int, TortureInstrumentState> TortureInstrumentStates;

    // TimeManager.
    std::string lastSynDate; ///< The date of the last daily reset.
    int lastHour = 0;
    Engine::DateTime firstLoginDate;
    float TotalOnlineSeconds = 0;

    // The one game clock of a version 1 record.
    int GameHour = 0;
    int GameMinute = 0;
    int GameDay = 0;

    // GameLevelManager.
    bool IsFirstGameLevel = false; ///< Despite the name: some prison has been entered before.
    int currentGameLevel = 0;
    Map<int, GameLevelRecordData> gameLevelRecordData; ///< By prison id.

    // AccelerateManager.
    float accelerationPower = 0;
    Engine::DateTime superAccelerationEndTime;
    float AllowanceParameter = 0;
    Engine::DateTime DoubleGainEndTime;
    int DoubleGainProgressCount = 0;
    int DoubleGainGoldRewardDailyCount = 0;
    Map<int, Engine::DateTime> lastAccBuildAdTimes;
    Map<int, int> AccBuildAdCounts;
    Engine::DateTime QuickPassAdWatchTime;

    // RoomInstanceManager.
    Map<int, ItemRecordData> _itemRecordData; ///< By item instance id.
    Map<int, RoomRecordData> _roomRecordData; ///< By room instance id.
    double LastUnlockSubsidyTime = 0;         ///< Unix seconds.
    int ItemRecordVersion = 0;                ///< Never changed.

    // QuestManager.
    Map<int, QuestRecordData> questRecordDataDic; ///< By prison id.
    int QuestAdCount = 0;
    int QUestGroupAdCount = 0;
    int QuestAdTargetCount = 0;

    // OfficialBusinessManager.
    OfficialBusinessRecord OfficialBusiness;

    // TrialManager.
    Map<int, std::vector<int>> VitalCasePassedDic;
    Map<int, int> GeneralCasePassedDic;
    std::vector<int> InvestigatingCaseSet;
    std::vector<int> ActiveGeneralCaseList;
    std::vector<RandomGeneralCaseData> CurrRandomGeneralCasePool;
    int TrialPermissionFree = 0;
    int TrialPermissionAds = 0;
    bool IsTrialAppPopActived = false;
    unsigned VitalCaseSucceed = 0;
    unsigned GeneralCaseSucceed = 0;

    // HoldJailerManager and DispatchManager.
    Map<int, HoldJailerData> HoldJailerDataDic;
    Map<int, DispatchRecord> dispatchRecordDic;
    std::vector<int> occupiedJailerList;
    int dispatchStock = 0;
    Engine::DateTime lastAddStocTime;
    std::vector<DispatchSpecialRewardRecord> pendingSpecialRewards; ///< Drawn, and not yet taken; the oldest first.

    // NewYearActivityManager.
    int redEnvelopeAmount = 0;
    std::vector<int> fuAmount;
    std::vector<int> questPassed;
    std::vector<NewYearQuestRecord> questRecordList;
    std::vector<int> rewardPassed;
    int adSlotToday = 0;
    Map<int, int> bigCashRecord;

    // OnlineRewardManager.
    int VaildOnlineSeconds = 0;
    Engine::DateTime OnlineRewardGroupActiveTimeStamp;
    std::vector<OnlineRewardData> CurrOnlineRewardGroup;

    // SevenDaysBonusManager.
    int SevenDaysSignInCount = 0;
    Map<int, SevenDaysBonusRecord> AcquiredSevenDaysBonus;
    std::optional<SevenDaysBonusRecord> BonusAfterSevenDays;

    // ShopManager.
    Map<int, ShopItemRecordData> ShopRecordDataDic;
    int GoldVideoCount = 0;
    int ShopPenaltyRefreshCount = 0;
    std::optional<std::vector<IapBuyTimesRecordData>> iapBuyTimes;
    std::optional<std::vector<GiftPackBuyTimesLeftRecordData>> giftPacksBuyCountLeft;

    // TutorialManager.
    std::vector<GuideId> CompletedGuide;
    Map<GuideId, int> GuideCompleteDay;
    std::vector<int> WhackMoleGuideCompleted;

    // Owned by no manager of this build, and carried from save to save.
    Engine::Json ConstableCharaOwnedData;
    Engine::Json GachaPermissionFreeDic;
    int GachaPermissionAds = 0;
    Engine::DateTime GachaPermissionAdsStartRecoverTime;

    // The order of the keys in the file.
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
