// The saved state of one prison. Its rooms, items and quests are kept in the GameRecord itself.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "game/config/enums/prison_enums.h"
#include "game/framework/save/parts/prison_parts.h"

namespace Gaolwick {

/// Made of the parts of the prison's managers, besides the level's own members and the staff and clock that their
/// managers copy.
struct GameLevelRecordData : PrisonerPart, FactotumPart, PrisonTrialPart {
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
    bool JailerCountInit = false;
    int JailerCount = 0;

    FIELDS(AssignedConstableCharaList, CookCountInit, CookCount, IsSimTimeInit, GameHour, GameMinute, GameDay,
           HasEntered, registerDay, activeTime, getOfflineIncomeDay, LatestLvActiveTimeStamp, LevelTotalTime,
           DoctorCountInit, DoctorCount, Cash, FactotumCountInit, FactotumCount, RoomInstanceGarbageCountMap,
           JailerCountInit, JailerCount, PrisonerRoomRecord, _finalMoralizeCount, _enterPrisonerCount,
           _vitalTrialSucceed, _generalTrialSucceed)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(AssignedConstableCharaList, Range::Any{});
        in(CookCountInit, Range::Any{});
        in(CookCount, Range::Count);
        in(IsSimTimeInit, Range::Any{});
        in(GameHour, Range::Hour);
        in(GameMinute, Range::Minute);
        in(GameDay, Range::Count);
        in(HasEntered, Range::Any{});
        in(registerDay, Range::Any{});
        in(activeTime, Range::Any{});
        in(getOfflineIncomeDay, Range::Any{});
        in(LatestLvActiveTimeStamp, Range::Any{});
        in(LevelTotalTime, Range::NotNegative);
        in(DoctorCountInit, Range::Any{});
        in(DoctorCount, Range::Count);
        in(Cash, Range::Count);
        in(FactotumCountInit, Range::Any{});
        in(FactotumCount, Range::Count);
        in(JailerCountInit, Range::Any{});
        in(JailerCount, Range::Count);
        in.Part(static_cast<PrisonerPart&>(*this));
        in.Part(static_cast<FactotumPart&>(*this));
        in.Part(static_cast<PrisonTrialPart&>(*this));
    }
};

} // namespace Gaolwick
