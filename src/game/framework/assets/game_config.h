// The game's tuning values, authored in content/config/GameConfig.json over the defaults below.
//
// Times are seconds of frame time unless they say otherwise. A name ending in Anim is a key of AllActorAnim. An
// "allowance factor" scales the cash that the allowance would pay now. Fields marked "unused" belong to the file's
// format, but nothing reads them.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/config/enums/dispatch_enums.h"
#include "game/config/enums/quest_enums.h"
#include "game/framework/assets/actor_anim.h"
#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/assets/game_config_records.h"
#include "game/framework/assets/prisoner_attributes.h"
#include "game/framework/config_asset.h"

namespace Gaolwick {

struct GameConfig : ScriptableObjectSingleton<GameConfig> {
    // Time and screen.
    Gaolwick::GameVersionBranch GameVersionBranch = Gaolwick::GameVersionBranch::B;
    int InitGameTime_Hour = 7;
    int InitGameTime_Minute = 20;
    int InitGemCount = 40;
    float GameTimeScale = 30; ///< Game seconds per second.
    float BuffSettlementInterval = 1;
    float BuffTimeScale = 60; ///< Divides what items give at each settlement.
    std::vector<std::string> MergeModelMaterials;
    float LongScreenDropDownValue = 80;       ///< How far the top of the hub moves down on a tall screen.
    float LongScreenDropDownValueIPhone = 10; ///< Unused.

    // Characters.
    Engine::OrderedMap<std::string, ActorAnim> AllActorAnim;
    /// By actor id and animation key: effects that replace the animation's own.
    Engine::OrderedMap<int, Engine::OrderedMap<std::string, std::vector<ActorAnimEffect>>> ActorOverlayAnimEffect;
    Engine::Template PrisonerPrefab;
    Engine::Template JailerPrefab;
    Engine::Template CookPrefab;
    Engine::Template FactotumPrefab;
    Engine::Template DoctorPrefab;
    Engine::Template CitizenActorPrefab;
    Engine::Template TrialLitigantActorPrefab;
    Engine::Template TrialJailerActorPrefab;
    Engine::Template TrialFixedActorPrefab;
    Engine::Template RedEnvelopeActorPrefab; ///< Unused.
    Engine::Template PrisonerCanReleaseFX;
    Engine::Template PrisonerReleaseFX;

    // Prisoners.
    PrisonerAttributes InitPrisonerAttributes; ///< Shares of the maxima.
    float RunFactor_Prisoner = 1.5f;
    PrisonerAttributes PrisonerAttributesFalloff; ///< Lost at each settlement.
    PrisonerAttributes MaxPrisonerAttributes;
    float FalloffFactorHigh = 1; ///< By hazard level.
    float FalloffFactorMedium = 1;
    float FalloffFactorLow = 1;
    float AngryPressure = 0.75f; ///< Unused.
    float ShowAngryOrPressureInterval = 3;
    float ShowAngryOrPressureTime = 1;
    std::string WithFoodWalkAnim;
    std::string WithShacklesWalkAnim;
    float LowerHealth = 0.4f; ///< The health ratio at which a prisoner goes to the doctor...
    float VeryHealthy = 1;    ///< ...and at which he is well again.
    float PrisonerAttrProgressAlertThreshold = 0.3f;
    bool ShowPrisonLowPressureAttribute = true;
    int AutoRleaseHour = 8;                ///< Game hours from the end of a term to the release without a tap.
    int PrisonerRleaseInAdvanceAmount = 8; ///< An account's first prisoners...
    int PrisonerRleaseInAdvanceHour = 5;   ///< ...serve only this many game hours.

    // Fights.
    float FightProbabilityThreshold = 0.3f; ///< Unused, like the next three.
    float FightProbabilityParameter = 0.3f;
    float FightIntervalsAreJudged = 3;
    float FightCD = 3;
    float FightHp = 100;
    Engine::Color FightHpColor{1, 0, 0, 1};
    float FightDamage = 10;
    float FightAttackInterval = 10;
    float FightAttackDistance = 0.5f;
    std::string FightAttackAnim;
    std::string WasBeatenAnim;
    DynamicPressure FightDynamicPressure_Add{DynamicPressureType::Add_Current};
    DynamicPressure FightDynamicPressure_Increasing; ///< Unused.
    float FightProcessTime = 30;                     ///< How long the player has to deal with a fight.
    std::string FightWaitProcessAnim_Prisoner;
    std::string FightWaitProcessAnim_Jailer;
    float FightReduceHealthPercentage_Beater = 0.1f;
    float FightReduceSafetyPercentage_Beater = 0.1f;
    float FightReduceHealthPercentage_Victim = 0.2f;
    float FightReduceSafetyPercentage_Victim = 0.2f;

    // Rebellions. Each draw succeeds with (pressure - Threshold) * Parameter * pressure ^ Parameter2.
    float RebellionOfficerLevelRequired = 2;
    float RebellionIntervalsAreJudged = 1;
    float RebellionCD = 1;
    float RebellionProbabilityThreshold = 0.3f;
    float RebellionProbabilityParameter = 1;
    float RebellionProbabilityParameter2 = 1;
    float RebellionGatherRadius = 1; ///< Unused.
    float RebellionPenaltyRecoveryRate = 0.1f;
    float RebellionPenaltyRecoveryLimit = 0.1f;
    float RebellionDuration = 60;
    std::string RebellionAttackAnim_Prisoner;
    std::string RebellionAttackAnim_Jailer;
    std::string RebellionDeathAnim_Prisoner;
    std::string RebellionDeathAnim_Jailer;
    float RebellionFailureAbsReward = 3; ///< An allowance factor.
    Engine::Color RebellionHpColor_Jailer{0, 1, 1, 1};
    Engine::Color RebellionHpColor_Prisoner{1, 0, 0, 1};
    int BattleMaxActorCount = 4;
    Engine::Vec2 RebellionRunAimlesslyTimeRange_Prisoner{3, 6};
    float RebellionPrisonerAimlesslyRange = 3;
    Engine::OrderedMap<int, RebellionRunAimlessly> RebellionRunAimlesslyMap_Prisoner; ///< By prison.
    Engine::OrderedMap<int, RebellionRunAimlessly> RebellionRunAimlesslyMap_Jailer;   ///< By cell area.

    // Staff.
    float RunFactor_Jailer = 1.5f;
    float JailerPatrolAddSafetyParam1 = 1;
    std::vector<float> LoadBoundaryList; ///< Four ascending bounds between the five workloads.
    float FoodCountInitParam = 2;        ///< Portions per cook when a prison is entered around a meal.
    int CookLoads = 20;
    std::string DelivererFoodWalkAnim;
    /// The names of the day's twelve double hours, from the one that begins at 23:00.
    std::vector<std::string> IndexOfDiZhi{"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    int FactotumLoads = 20;
    float SpawnGarbageInterval = 5;
    float GarbageDebuffFactor = 0.3f;
    float CleanGarbageTime = 3;
    std::vector<Engine::Template> GarbageModelPrefabs;
    std::string DeliveryClothesWalkAnim;

    // Building.
    float UnlockTimeToGold = 1; ///< Gems per remaining second, to finish at once.
    int UnlockSubsidyGold = 2000;
    float BuildPageCashPara = 1.2f; ///< An allowance factor.
    float UnlockSubsidyCD = 60;

    // Speed-ups and videos.
    int FirstMainPageAdShow = 30;
    float AccelerationScale = 2.1f;
    float SuperAccelerationScale = 5;
    float SuperAccelerationDuration = 30;
    float AccelerationPowerIPS = 0.025f; ///< Power (0..1) regained per real second...
    float AccelerationPowerCPS = 0.05f;  ///< ...and consumed.
    float BoostProfitPercent = 50;       ///< Unused, like the next two.
    int BoostProfitMaxTime = 3600;
    int BoostProfitAddTime = 600;
    int ADAccBuildCD = 30;
    int ADAccBuildTotalCount = 3;
    std::vector<AccBuildAdInfo> ADAccBuildInfos;

    // Allowance and double gain.
    float AllowanceLongCD = 60;
    float AllowanceShortCD = 30;
    float AllowanceParameterIncrease = 0.33f;
    float AllowanceParameterMax = 1.99f;
    int AllowanceMax = 30000;
    std::vector<float> AllowanceConstantList;      ///< Ascending bounds of the hourly income.
    std::vector<float> AllowanceConstantCaluList1; ///< For each band, the allowance's constant...
    std::vector<float> AllowanceConstantCaluList2; ///< ...and its factor on the income.
    int DoubleGainSecondIncrease = 600;
    int DoubleGainSecondMax = 3600;
    int DoubleGainEntryHintCoolDown = 150;
    int DoubleGainGoldReward = 100;
    int DoubleGainGoldRewardDailyMaxCount = 1;

    // Quests and the penalty page.
    float QuestRewardExParameter = 1.2f; ///< An allowance factor.
    int QuestGroupGoldReward = 30;
    int PenaltyPageGoldReward = 30;
    float PenaltyAdLayerShowCD = 1; ///< Minutes.
    int QuestAdMinCount = 4;        ///< Quests between two video offers.
    int QuestAdMaxCount = 6;
    int QuestGroupAdMinCount = 1;
    int QuestGroupAdMaxCount = 2;
    int QuestShowGroup = 3;                      ///< Lower groups offer no video.
    Engine::OrderedMap<int, int> QuestFingerDic; ///< Up to that group: idle seconds before a hand points at the quest.

    // Shop.
    std::vector<ShopRate> ShopDiscountRate;
    int FirePenaltyDiscount = 50;
    float ShopRefreshTime = 0;                   ///< Unused.
    int ShopPenaltyRefreshRewardCount = 3;       ///< Every so many refreshes, one is special.
    float ShopBigMoneyRefreshTime = 3;           ///< Minutes.
    std::vector<int> ShopPenaltyRefreshHourList; ///< Hours of the device's clock.

    // Tips and offline earnings.
    int PrisonerSpawnTimeTips = 1;     ///< Unused.
    std::vector<std::string> TipsIdts; ///< Unused.
    bool EnableOfflineEarning = false;
    int OfflineThresholdInSecond = 0;
    bool EnableOfflineEarningDebugMode = false; ///< Unused.
    int DebugOfflineTime = 0;                   ///< Unused.

    // Trials.
    bool TrialSystemEnable = true;
    int TrialGuideStartGameHour = 14;
    float TrialGuideStartMinStayTime = 3;
    int TrialStartGameHour = 7;
    int TrialEndGameHour = 22;
    int TrialHellStartGameHour = 23;
    int TrialHellEndGameHour = 6;
    int MaxInCaseSimRunningTime = 1;    ///< Game hours for which the prison runs on during a case.
    int MaxTrialAdsPermissionCount = 0; ///< -1 if trials need no permission.
    int MaxCaseSetShowedCount = 0;
    int GeneralCaseActiveCount = 0;
    float TrialActorLineInterval = 0;
    int TrialJailerActorID = 0;
    int TrialOrvGongActorID = 0; ///< The judge.
    int TrialPellithActorID = 0; ///< His counsellor.
    std::string TrialCaseSetUnlockName;
    std::string TrialCaseSetUnlockDesc;
    bool EnableTrialDebugMode = false; ///< Unused, like the next two.
    bool DebugAlawysCanTrial = false;
    bool DebugAlawysHellCase = false;

    // Sounds, timed rewards and official business.
    int TextAudioInterval = 2; ///< Typed characters between two sounds.
    int HammerPlayTimes = 16;
    bool OnlineRewardEnable = true;
    bool EnableOnlineRewardDebugMode = false;  ///< Unused.
    int DebugOnlineRewardCountingModifier = 1; ///< Unused.
    bool SevenDaysBonusEnable = true;
    OfficialBusinessConfig OfficialBusiness;

    // Speech bubbles, prison events and the hub.
    int ActorBubbleMaxCount = 2;
    int ActorBubbleMaxCountInType = 1;
    int ActorBubbleLastTime = 2;
    int PrisonerActorBubbleCD = 10;
    int ActorBubbleCD = 45;
    float ActorBubbleSizeMax = 0.125f; ///< Scales what floats over actors at the closest zoom...
    float ActorBubbleSizeMin = 0.08f;  ///< ...and at the farthest.
    int EventFreshHour = 2;
    float EventFirstCD = 10;
    float EventCD = 20;
    std::pair<int, int> EventFreshAmount{2, 4}; ///< Both ends included.
    int EventCountDownSecond = 30;
    /// The animation key, and the name of the event page's icon.
    Engine::OrderedMap<PrisonEventShowType, std::pair<std::string, std::string>> EventShowDic;
    Engine::OrderedMap<PrisonEventShowType, float> EventShowActionRotationYDic;
    int FixedEventPerDay = 3;
    std::vector<int> EventFixedList;
    float MainPageInfoCD = 60;
    float MainPageInfoPressureThreshold = 0.65f;

    // Collected jailers, dispatch, switches and the seasonal event.
    int GachaGemCost = 20;
    Engine::OrderedMap<HoldJailerRarity, int> FirstGachaChanceDic; ///< Percent.
    Engine::OrderedMap<HoldJailerRarity, int> SecondGachaChanceDic;
    Engine::OrderedMap<HoldJailerRarity, int> ThirdGachaChanceDic; ///< Also for every later draw.
    int DispatchStockRecoverMin = 10;
    std::vector<DispatchRequirePara> DispatchRequireList;
    int DispatchRequire_x = 10;
    float DispatchRequire_y = 1;
    bool OfficerPageEnable = true;
    bool StatisticsPageEnable = true;
    std::vector<int> OpenLevelList; ///< The prisons to which the player may move.
    bool GachaEnable = true;
    ActivityTimeStruct NewYearStartTime;
    ActivityTimeStruct NewYearEndTime;
    int NewYearSlotAdMaxPerDay = 3;
    float RedEnvelopeGainTime = 60;
    int RedEnvelopeMax = 3;

    /// The reduction of the last entry of ADAccBuildInfos that starts below `costTime`, or 0.
    int GetAccBuildAdTime(int costTime) const;

    /// The seasonal event is switched off, whatever its dates.
    bool IsActivityOpen(ActivityTimeStruct /*startTime*/, ActivityTimeStruct /*endTime*/) const { return false; }

    FIELDS(GameVersionBranch, InitGameTime_Hour, InitGameTime_Minute, InitGemCount, GameTimeScale,
           BuffSettlementInterval, BuffTimeScale, MergeModelMaterials, LongScreenDropDownValue,
           LongScreenDropDownValueIPhone, AllActorAnim, ActorOverlayAnimEffect, PrisonerPrefab, JailerPrefab,
           CookPrefab, FactotumPrefab, DoctorPrefab, CitizenActorPrefab, TrialLitigantActorPrefab,
           TrialJailerActorPrefab, TrialFixedActorPrefab, RedEnvelopeActorPrefab, PrisonerCanReleaseFX,
           PrisonerReleaseFX, InitPrisonerAttributes, RunFactor_Prisoner, PrisonerAttributesFalloff,
           MaxPrisonerAttributes, FalloffFactorHigh, FalloffFactorMedium, FalloffFactorLow, AngryPressure,
           ShowAngryOrPressureInterval, ShowAngryOrPressureTime, WithFoodWalkAnim, WithShacklesWalkAnim, LowerHealth,
           VeryHealthy, PrisonerAttrProgressAlertThreshold, ShowPrisonLowPressureAttribute, AutoRleaseHour,
           PrisonerRleaseInAdvanceAmount, PrisonerRleaseInAdvanceHour, FightProbabilityThreshold,
           FightProbabilityParameter, FightIntervalsAreJudged, FightCD, FightHp, FightHpColor, FightDamage,
           FightAttackInterval, FightAttackDistance, FightAttackAnim, WasBeatenAnim, FightDynamicPressure_Add,
           FightDynamicPressure_Increasing, FightProcessTime, FightWaitProcessAnim_Prisoner,
           FightWaitProcessAnim_Jailer, FightReduceHealthPercentage_Beater, FightReduceSafetyPercentage_Beater,
           FightReduceHealthPercentage_Victim, FightReduceSafetyPercentage_Victim, RebellionOfficerLevelRequired,
           RebellionIntervalsAreJudged, RebellionCD, RebellionProbabilityThreshold, RebellionProbabilityParameter,
           RebellionProbabilityParameter2, RebellionGatherRadius, RebellionPenaltyRecoveryRate,
           RebellionPenaltyRecoveryLimit, RebellionDuration, RebellionAttackAnim_Prisoner, RebellionAttackAnim_Jailer,
           RebellionDeathAnim_Prisoner, RebellionDeathAnim_Jailer, RebellionFailureAbsReward, RebellionHpColor_Jailer,
           RebellionHpColor_Prisoner, BattleMaxActorCount, RebellionRunAimlesslyTimeRange_Prisoner,
           RebellionPrisonerAimlesslyRange, RebellionRunAimlesslyMap_Prisoner, RebellionRunAimlesslyMap_Jailer,
           RunFactor_Jailer, JailerPatrolAddSafetyParam1, LoadBoundaryList, FoodCountInitParam, CookLoads,
           DelivererFoodWalkAnim, IndexOfDiZhi, FactotumLoads, SpawnGarbageInterval, GarbageDebuffFactor,
           CleanGarbageTime, GarbageModelPrefabs, DeliveryClothesWalkAnim, UnlockTimeToGold, UnlockSubsidyGold,
           BuildPageCashPara, UnlockSubsidyCD, FirstMainPageAdShow, AccelerationScale, SuperAccelerationScale,
           SuperAccelerationDuration, AccelerationPowerIPS, AccelerationPowerCPS, BoostProfitPercent,
           BoostProfitMaxTime, BoostProfitAddTime, ADAccBuildCD, ADAccBuildTotalCount, ADAccBuildInfos, AllowanceLongCD,
           AllowanceShortCD, AllowanceParameterIncrease, AllowanceParameterMax, AllowanceMax, AllowanceConstantList,
           AllowanceConstantCaluList1, AllowanceConstantCaluList2, DoubleGainSecondIncrease, DoubleGainSecondMax,
           DoubleGainEntryHintCoolDown, DoubleGainGoldReward, DoubleGainGoldRewardDailyMaxCount, QuestRewardExParameter,
           QuestGroupGoldReward, PenaltyPageGoldReward, PenaltyAdLayerShowCD, QuestAdMinCount, QuestAdMaxCount,
           QuestGroupAdMinCount, QuestGroupAdMaxCount, QuestShowGroup, QuestFingerDic, ShopDiscountRate,
           FirePenaltyDiscount, ShopRefreshTime, ShopPenaltyRefreshRewardCount, ShopBigMoneyRefreshTime,
           ShopPenaltyRefreshHourList, PrisonerSpawnTimeTips, TipsIdts, EnableOfflineEarning, OfflineThresholdInSecond,
           EnableOfflineEarningDebugMode, DebugOfflineTime, TrialSystemEnable, TrialGuideStartGameHour,
           TrialGuideStartMinStayTime, TrialStartGameHour, TrialEndGameHour, TrialHellStartGameHour,
           TrialHellEndGameHour, MaxInCaseSimRunningTime, MaxTrialAdsPermissionCount, MaxCaseSetShowedCount,
           GeneralCaseActiveCount, TrialActorLineInterval, TrialJailerActorID, TrialOrvGongActorID, TrialPellithActorID,
           TrialCaseSetUnlockName, TrialCaseSetUnlockDesc, EnableTrialDebugMode, DebugAlawysCanTrial,
           DebugAlawysHellCase, TextAudioInterval, HammerPlayTimes, OnlineRewardEnable, EnableOnlineRewardDebugMode,
           DebugOnlineRewardCountingModifier, SevenDaysBonusEnable, OfficialBusiness, ActorBubbleMaxCount,
           ActorBubbleMaxCountInType, ActorBubbleLastTime, PrisonerActorBubbleCD, ActorBubbleCD, ActorBubbleSizeMax,
           ActorBubbleSizeMin, EventFreshHour, EventFirstCD, EventCD, EventFreshAmount, EventCountDownSecond,
           EventShowDic, EventShowActionRotationYDic, FixedEventPerDay, EventFixedList, MainPageInfoCD,
           MainPageInfoPressureThreshold, GachaGemCost, FirstGachaChanceDic, SecondGachaChanceDic, ThirdGachaChanceDic,
           DispatchStockRecoverMin, DispatchRequireList, DispatchRequire_x, DispatchRequire_y, OfficerPageEnable,
           StatisticsPageEnable, OpenLevelList, GachaEnable, NewYearStartTime, NewYearEndTime, NewYearSlotAdMaxPerDay,
           RedEnvelopeGainTime, RedEnvelopeMax)
};

} // namespace Gaolwick
