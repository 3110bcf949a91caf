// The saved state of one prison. Its rooms, items and quests are kept in the GameRecord itself.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "game/config/enums/prison_enums.h"
#include "game/framework/save/prisoner_records.h"

namespace Gaolwick {

struct GameLevelRecordData {
    /// The record of a prison that has none yet: its three dates are today's.
    static GameLevelRecordData CreateNew();

    /// The head count of that kind of staff; jailers for any other kind.
    int& StaffCount(PrisonOfficialType type);

    Engine::Json AssignedConstableCharaList; ///< Never filled.
    bool CookCountInit = false;
    int CookCount = 0;

    bool IsSimTimeInit = false;
    int GameHour = 0;
    int GameMinute = 0;
    int GameDay = 0;

    bool HasEntered = false;
    Engine::DateTime registerDay;
    Engine::DateTime activeTime;
    Engine::DateTime getOfflineIncomeDay;
    Engine::DateTime LatestLvActiveTimeStamp; ///< Time away is measured from here.
    float LevelTotalTime = 0;                 ///< Seconds.

    bool DoctorCountInit = false;
    int DoctorCount = 0;
    int Cash = 0;
    bool FactotumCountInit = false;
    int FactotumCount = 0;
    Engine::OrderedMap<int, int> RoomInstanceGarbageCountMap;
    bool JailerCountInit = false;
    int JailerCount = 0;

    Engine::OrderedMap<int, PrisonerRoomRecordData> PrisonerRoomRecord; ///< By the cell's room instance id.
    unsigned _finalMoralizeCount = 0;
    unsigned _enterPrisonerCount = 0;
    unsigned _vitalTrialSucceed = 0;
    unsigned _generalTrialSucceed = 0;

    FIELDS(AssignedConstableCharaList, CookCountInit, CookCount, IsSimTimeInit, GameHour, GameMinute, GameDay,
           HasEntered, registerDay, activeTime, getOfflineIncomeDay, LatestLvActiveTimeStamp, LevelTotalTime,
           DoctorCountInit, DoctorCount, Cash, FactotumCountInit, FactotumCount, RoomInstanceGarbageCountMap,
           JailerCountInit, JailerCount, PrisonerRoomRecord, _finalMoralizeCount, _enterPrisonerCount,
           _vitalTrialSucceed, _generalTrialSucceed)
};

} // namespace Gaolwick
