// The parts of a prison's record that the prison's managers keep as they are.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/parts/trial_part.h"
#include "game/framework/save/prisoner_records.h"

namespace Gaolwick {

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
