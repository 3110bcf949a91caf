// The tuning values of building, speed-ups, videos, the allowance, double gain and offline earnings, in
// GameConfig.json. Times are seconds of frame time unless they say otherwise. An "allowance factor" scales the cash
// that the allowance would pay now.
#pragma once

#include "engine/core/fields.h"
#include "game/framework/assets/game_config_section.h"

#include <vector>

namespace Gaolwick {

struct AccBuildAdInfo {
    int minCostTime = 0;
    int reduceTime = 0;

    FIELDS(minCostTime, reduceTime)
};

struct EconomyConfig : GameConfigSection<EconomyConfig> {
    // Building.
    float UnlockTimeToGold = 1; ///< Gems per remaining second, to finish at once.
    int UnlockSubsidyGold = 2000;
    float BuildPageCashPara = 1.2f; ///< An allowance factor.
    float UnlockSubsidyCD = 60;
    int HammerPlayTimes = 16; ///< Most hammer sounds per construction.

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

    // Offline earnings.
    bool EnableOfflineEarning = false;
    int OfflineThresholdInSecond = 0;
    bool EnableOfflineEarningDebugMode = false; ///< Unused.
    int DebugOfflineTime = 0;                   ///< Unused.

    /// The reduction of the last entry of ADAccBuildInfos that starts below `costTime`, or 0.
    int GetAccBuildAdTime(int costTime) const;

    FIELDS(UnlockTimeToGold, UnlockSubsidyGold, BuildPageCashPara, UnlockSubsidyCD, HammerPlayTimes,
           FirstMainPageAdShow, AccelerationScale, SuperAccelerationScale, SuperAccelerationDuration,
           AccelerationPowerIPS, AccelerationPowerCPS, BoostProfitPercent, BoostProfitMaxTime, BoostProfitAddTime,
           ADAccBuildCD, ADAccBuildTotalCount, ADAccBuildInfos, AllowanceLongCD, AllowanceShortCD,
           AllowanceParameterIncrease, AllowanceParameterMax, AllowanceMax, AllowanceConstantList,
           AllowanceConstantCaluList1, AllowanceConstantCaluList2, DoubleGainSecondIncrease, DoubleGainSecondMax,
           DoubleGainEntryHintCoolDown, DoubleGainGoldReward, DoubleGainGoldRewardDailyMaxCount, EnableOfflineEarning,
           OfflineThresholdInSecond, EnableOfflineEarningDebugMode, DebugOfflineTime)
};

} // namespace Gaolwick
