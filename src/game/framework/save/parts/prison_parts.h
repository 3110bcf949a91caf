// The parts of a prison's record that the prison's managers keep as they are.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/parts/trial_part.h"
#include "game/framework/save/prisoner_records.h"

namespace Gaolwick {

/// The head count of each kind of staff, which their managers copy.
struct PrisonStaffPart {
    bool CookCountInit = false;
    int CookCount = 0;
    bool DoctorCountInit = false;
    int DoctorCount = 0;
    bool FactotumCountInit = false;
    int FactotumCount = 0;
    bool JailerCountInit = false;
    int JailerCount = 0;

    FIELDS(CookCountInit, CookCount, DoctorCountInit, DoctorCount, FactotumCountInit, FactotumCount, JailerCountInit,
           JailerCount)

    /// Brought within what the prison may hire as the record loads (record_check.cpp).
    template <class Ranges>
    void Limit(Ranges& in) {
        in(CookCountInit, Range::Any{});
        in(CookCount, Range::Count);
        in(DoctorCountInit, Range::Any{});
        in(DoctorCount, Range::Count);
        in(FactotumCountInit, Range::Any{});
        in(FactotumCount, Range::Count);
        in(JailerCountInit, Range::Any{});
        in(JailerCount, Range::Count);
    }
};

/// The prison's game clock.
struct PrisonClockPart {
    bool IsSimTimeInit = false;
    int GameHour = 0;
    int GameMinute = 0;
    int GameDay = 0;

    FIELDS(IsSimTimeInit, GameHour, GameMinute, GameDay)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(IsSimTimeInit, Range::Any{});
        in(GameHour, Range::Hour);
        in(GameMinute, Range::Minute);
        in(GameDay, Range::Count);
    }
};

/// The prisoners in the cells, and the prisoner manager's counts.
struct PrisonerPart {
    Engine::OrderedMap<int, PrisonerRoomRecordData> PrisonerRoomRecord; ///< By the cell's room instance id.
    unsigned _finalMoralizeCount = 0;
    unsigned _enterPrisonerCount = 0;

    FIELDS(PrisonerRoomRecord, _finalMoralizeCount, _enterPrisonerCount)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(PrisonerRoomRecord, Range::Any{});
        in(_finalMoralizeCount, Range::Count);
        in(_enterPrisonerCount, Range::Count);
    }
};

/// The litter that the factotums have still to sweep, by room instance id.
struct FactotumPart {
    Engine::OrderedMap<int, int> RoomInstanceGarbageCountMap;

    FIELDS(RoomInstanceGarbageCountMap)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(RoomInstanceGarbageCountMap, Range::Any{}, Range::Count);
    }
};

} // namespace Gaolwick
