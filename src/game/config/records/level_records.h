// The prisons and their staffing.
#pragma once

#include "game/config/enums/prison_enums.h"
#include "game/config/record.h"

namespace Cfg::Gaolwick {

/// A time of the game's day.
struct ScheduleStageTime {
    int Hours = 0;
    int Minutes = 0;

    FIELDS(Hours, Minutes)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

/// Officer experience for one reformed prisoner, by hazard level.
struct PrestigePermoral {
    int Low = 0;
    int Medium = 0;
    int High = 0;

    FIELDS(Low, Medium, High)
};

/// One kind of staff in one prison.
struct PrisonOfficialInfo {
    PrisonOfficialType Type{};
    int InitialNumber = 0;
    int MaxNumber = 0;
    int Price = 0;
    int HourlyWage = 0;

    FIELDS(Type, InitialNumber, MaxNumber, Price, HourlyWage)
};

/// The staffing of the prison with the same id.
struct PrisonLevelOfficialInfo {
    int Id = 0;
    std::vector<PrisonOfficialInfo> OfficialList;

    const PrisonLevelInfo* Id_Ref = nullptr;

    FIELDS(Id, OfficialList)
};

/// A prison. Its "upgrade progress" is the share of all its item levels that has been bought.
struct PrisonLevelInfo {
    int Id = 0;
    std::string Name;
    std::string Description;
    std::string Icon;
    int PlayerLevel = 0; ///< The officer level that opens it.
    int InitCash = 0;
    std::vector<ScheduleStageTime> PrisonerSpawnTime; ///< When carriages arrive, every day.
    int PrisonerSpawnCountdown = 0;                   ///< Game minutes of notice before a carriage.
    float PrisonerSpawnInterval = 0;                  ///< Seconds between two prisoners stepping off.
    int SpawnPrisonerHazardLow = 0;                   ///< Weights in the draw of a new prisoner.
    int SpawnPrisonerHazardMedium = 0;
    int SpawnPrisonerHazardHigh = 0;
    int MinEducationTime = 0; ///< A sentence in game hours at upgrade progress 0...
    int MaxEducationTime = 0; ///< ...and at 1.
    float PenaltyToolExpFactor = 0;
    std::string ScenePath;
    std::vector<int> RoomInstanceList;
    int FixedSubsidyPerhour = 0;
    int BasicSubsidyPerpeople = 0;
    int MaxMoneyearnPerhour = 0; ///< With MinGuaranteeFactor and the progress, the floor of offline earnings.
    float MinGuaranteeFactor = 0;
    int MaxSalaryExpend = 0;   ///< Offline wages per game hour at progress 1.
    float MinMoralizeHour = 0; ///< Game hours to reform a prisoner offline at progress 1...
    float MaxMoralizeHour = 0; ///< ...and at 0.
    Cfg::Gaolwick::PrestigePermoral PrestigePermoral;
    float MoveSpeedParam = 0; ///< Each of these six scales an actor's own value by one plus itself.
    float HpParam = 0;
    float DamageParam = 0;
    float ViewParam = 0;
    float AttackIntervalParam = 0;
    float AttackDistanceParam = 0;
    std::vector<float> ReservedEarningFactorList;      ///< Offline cash is scaled by one minus their sum.
    std::vector<float> ReservedOfflineMoralFactorList; ///< Offline experience is scaled by one plus their sum.
    int RegisterCashReward = 0;
    int ReleaseCashReward = 0;
    int CarriagePrisonersNum = 0;

    const PrisonLevelOfficialInfo* Id_Ref = nullptr;
    const PrisonOfficerLevelInfo* PlayerLevel_Ref = nullptr;
    std::vector<const PrisonRoomInstance*> RoomInstanceList_Ref;

    FIELDS(Id, Name, Description, Icon, PlayerLevel, InitCash, PrisonerSpawnTime, PrisonerSpawnCountdown,
           PrisonerSpawnInterval, SpawnPrisonerHazardLow, SpawnPrisonerHazardMedium, SpawnPrisonerHazardHigh,
           MinEducationTime, MaxEducationTime, PenaltyToolExpFactor, ScenePath, RoomInstanceList, FixedSubsidyPerhour,
           BasicSubsidyPerpeople, MaxMoneyearnPerhour, MinGuaranteeFactor, MaxSalaryExpend, MinMoralizeHour,
           MaxMoralizeHour, PrestigePermoral, MoveSpeedParam, HpParam, DamageParam, ViewParam, AttackIntervalParam,
           AttackDistanceParam, ReservedEarningFactorList, ReservedOfflineMoralFactorList, RegisterCashReward,
           ReleaseCashReward, CarriagePrisonersNum)
};

// The jailer cards below are part of the data format, but no feature reads them.

struct JailerLevelInfo {
    int Level = 0;
    int LevelUpPieces = 0;
    int Attack = 0;
    int MoveSpeed = 0;
    int Hp = 0;
    int View = 0;
    float Offline = 0;

    FIELDS(Level, LevelUpPieces, Attack, MoveSpeed, Hp, View, Offline)
};

struct JailerInfo {
    int Id = 0;
    std::string Name;
    std::string Desc;
    std::string ThumbnailIcon;
    std::string PortraitIcon;
    Cfg::Gaolwick::Quality Quality{};
    std::vector<JailerLevelInfo> LevelInfo;

    FIELDS(Id, Name, Desc, ThumbnailIcon, PortraitIcon, Quality, LevelInfo)
    static constexpr KeySpelling kKeys{KeyStyle::Camel, "level_info"};
};

struct JailerGroupInfo {
    int Id = 0;
    std::string Name;
    std::string Desc;
    std::vector<int> JailerList;
    float Offline = 0;

    std::vector<const JailerInfo*> JailerList_Ref;

    FIELDS(Id, Name, Desc, JailerList, Offline)
};

} // namespace Cfg::Gaolwick
