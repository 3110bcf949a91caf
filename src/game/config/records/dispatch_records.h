// Dispatch missions and the collected jailers who are sent on them. A name ending in Idt is a text's term.
#pragma once

#include "game/config/enums/dispatch_enums.h"
#include "game/config/record.h"

namespace Cfg::Gaolwick {

struct DispatchInfo {
    int Id = 0;
    std::string NameIdt;
    std::string DesIdt;
    std::string ResultIdt;
    int Weight = 0;
    Cfg::Gaolwick::DispatchType DispatchType{};
    std::vector<HoldJailerPropertyType> RequireTypes;
    std::vector<DispatchRewardType> RewardType;
    std::vector<float> RewardAmount; ///< By position: an allowance factor, gems, or an instrument's id.
    float SpecialRewardRate = 0;

    FIELDS(Id, NameIdt, DesIdt, ResultIdt, Weight, DispatchType, RequireTypes, RewardType, RewardAmount,
           SpecialRewardRate)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

/// A place on the dispatch map.
struct DispatchPointInfo {
    int Id = 0;
    std::string NameIdt;
    int UnlockOL = 0; ///< The officer level that opens it.
    int Weight = 0;
    int Time = 0; ///< Seconds that a mission takes here.
    int StockMax = 0;
    int DispatchMax = 0;
    float RewardIncrease = 0;
    float RequireIncrease = 0;

    FIELDS(Id, NameIdt, UnlockOL, Weight, Time, StockMax, DispatchMax, RewardIncrease, RequireIncrease)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

struct DispatchSpecialRewardChoiceInfo {
    std::string DesIDT;
    bool IsVideo = false;
    DispatchSpecialRewardType RewardType{};
    std::vector<float> RewardValue;                ///< An amount, or an id and an amount.
    DispatchSpecialRewardType UnkonwnRewardType{}; ///< What a reward of type Unknown turns out to be.
    std::vector<float> UnkonwnRewardValue;
    std::string SPDesIDT;

    FIELDS(DesIDT, IsVideo, RewardType, RewardValue, UnkonwnRewardType, UnkonwnRewardValue, SPDesIDT)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

struct DispatchSpecialRewardInfo {
    int Id = 0;
    std::string DesIdt;
    int Weight = 0;
    DispatchSpecialRewardChoiceInfo ChoiceA;
    DispatchSpecialRewardChoiceInfo ChoiceB;

    FIELDS(Id, DesIdt, Weight, ChoiceA, ChoiceB)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

struct HoldJailerInfo {
    int Id = 0;
    HoldJailerRarity Rarity{};
    std::string NameIdt;
    std::string DesIdt;
    std::string IconName;
    std::vector<HoldJailerPropertyType> Proficient;
    std::vector<HoldJailerPropertyType> Skilled;

    FIELDS(Id, Rarity, NameIdt, DesIdt, IconName, Proficient, Skilled)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal, "id"};
};

struct HoldJailerLevelInfo {
    int Level = 0;
    int Force = 0;
    int IQ = 0;
    int EQ = 0;
    HoldJailerCostType CostType{}; ///< The levels that cost pieces earn a star.
    int CostAmount = 0;

    FIELDS(Level, Force, IQ, EQ, CostType, CostAmount)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

/// The level curve of the collected jailer with the same id.
struct HoldJailerInfoLvUp {
    int Id = 0;
    std::vector<HoldJailerLevelInfo> LevelInfo;

    FIELDS(Id, LevelInfo)
};

// The card-draw pools below are part of the data format, but the draw takes its chances from GameConfig.

struct RewardItemInfo {
    GachaRewardType Type{};
    int Value = 0;
    int Weight = 0;

    FIELDS(Type, Value, Weight)
};

struct FixedRewardInfo {
    GachaRewardType Type{};
    int Value = 0;

    FIELDS(Type, Value)
};

struct GachaPoolInfo {
    int Id = 0;
    std::string Name;
    std::string BannerImg;
    int GuarantTimes = 0;
    std::vector<RewardItemInfo> BannerRewardPool;
    std::vector<RewardItemInfo> BannerGuarantPool;
    std::vector<FixedRewardInfo> FixedGuarantList;

    FIELDS(Id, Name, BannerImg, GuarantTimes, BannerRewardPool, BannerGuarantPool, FixedGuarantList)
    static constexpr KeySpelling kKeys{KeyStyle::Camel};
};

} // namespace Cfg::Gaolwick
