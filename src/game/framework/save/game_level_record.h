// The saved state of one prison. Its rooms, items and quests are kept in the GameRecord itself.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "game/config/enums/prison_enums.h"
#include "game/framework/save/parts/prison_parts.h"

namespace Gaolwick {

/// Made of the parts of the prison's managers, and the level's own members.
struct GameLevelRecordData : PrisonStaffPart, PrisonClockPart, PrisonerPart, FactotumPart, PrisonTrialPart {
    /// The record of a prison that has none yet: its three dates are today's.
    static GameLevelRecordData CreateNew();

    /// The head count of that kind of staff; jailers for any other kind.
    int& StaffCount(PrisonOfficialType type);

    /// Calls `visit(part)` for each part.
    template <class Visit>
    void VisitParts(Visit&& visit) {
        visit(static_cast<PrisonStaffPart&>(*this));
        visit(static_cast<PrisonClockPart&>(*this));
        visit(static_cast<PrisonerPart&>(*this));
        visit(static_cast<FactotumPart&>(*this));
        visit(static_cast<PrisonTrialPart&>(*this));
    }

    Engine::Json AssignedConstableCharaList; ///< Never filled.
    bool HasEntered = false;
    Engine::DateTime registerDay;
    Engine::DateTime activeTime;
    Engine::DateTime getOfflineIncomeDay;
    Engine::DateTime LatestLvActiveTimeStamp; ///< Time away is measured from here.
    float LevelTotalTime = 0;                 ///< Seconds.
    int Cash = 0;

    FIELDS(AssignedConstableCharaList, CookCountInit, CookCount, IsSimTimeInit, GameHour, GameMinute, GameDay,
           HasEntered, registerDay, activeTime, getOfflineIncomeDay, LatestLvActiveTimeStamp, LevelTotalTime,
           DoctorCountInit, DoctorCount, Cash, FactotumCountInit, FactotumCount, RoomInstanceGarbageCountMap,
           JailerCountInit, JailerCount, PrisonerRoomRecord, _finalMoralizeCount, _enterPrisonerCount,
           _vitalTrialSucceed, _generalTrialSucceed)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(AssignedConstableCharaList, Range::Any{});
        in(HasEntered, Range::Any{});
        in(registerDay, Range::Any{});
        in(activeTime, Range::Any{});
        in(getOfflineIncomeDay, Range::Any{});
        in(LatestLvActiveTimeStamp, Range::Any{});
        in(LevelTotalTime, Range::NotNegative);
        in(Cash, Range::Count);
        VisitParts([&in](auto& part) { in.Part(part); });
    }
};

} // namespace Gaolwick
