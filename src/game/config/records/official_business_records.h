// Official business and the levels of its three mini-games.
#pragma once

#include "game/config/enums/quest_enums.h"
#include "game/config/record.h"

namespace Cfg::Gaolwick {

struct OfficialEventReward {
    OfficialEventRewardType Type{};
    float Value = 0;

    FIELDS(Type, Value)
};

/// Ids 1, 2 and 3 are whack-a-mole, spot-the-difference and the card game.
struct OfficialEvent {
    int Id = 0;
    OfficialEventType Type{};
    std::vector<OfficialEventReward> OfficialEventRewardList;
    std::string IconPath;

    FIELDS(Id, Type, OfficialEventRewardList, IconPath)
};

/// An event that is handed out once, before the regular rounds.
struct PriorityOfficialEvent {
    int Id = 0;
    int OfficialEventId = 0;
    int OfficialEventLevelId = 0;

    const OfficialEvent* OfficialEventId_Ref = nullptr;

    FIELDS(Id, OfficialEventId, OfficialEventLevelId)
};

struct Mole {
    int Id = 0;
    std::string NameIdt;
    int Hp = 0;
    int Score = 0;
    float RewardTime = 0; ///< Seconds added to the countdown; may be negative.
    float StayDuration = 0;
    float SpawnInterval = 0;
    std::string PrefabPath;

    FIELDS(Id, NameIdt, Hp, Score, RewardTime, StayDuration, SpawnInterval, PrefabPath)
};

struct WhackMoleLevel {
    int Id = 0;
    std::string DescribeIdt;
    std::vector<int> MoleList;
    std::vector<float> MoleRatioList; ///< The weight of the mole at the same position.
    float Time = 0;
    float TargetScore = 0;
    std::string PrefabPath;

    std::vector<const Mole*> MoleList_Ref;

    FIELDS(Id, DescribeIdt, MoleList, MoleRatioList, Time, TargetScore, PrefabPath)
};

struct SpotItLevel {
    int Id = 0;
    std::string DescribeIdt;
    float Time = 0;
    std::string PrefabPath; ///< The pair of pictures.

    FIELDS(Id, DescribeIdt, Time, PrefabPath)
};

struct PlayCardsLevel {
    int Id = 0;
    std::string DescribeIdt;
    std::string PrefabPath;
    float NpcTakeCardParam = 0; ///< How boldly the opponent draws.
    float NpcMinWaitTime = 0;
    float NpcMaxWaitTime = 0;

    FIELDS(Id, DescribeIdt, PrefabPath, NpcTakeCardParam, NpcMinWaitTime, NpcMaxWaitTime)
};

} // namespace Cfg::Gaolwick
