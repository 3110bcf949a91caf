/*
 * Builds a new prison's record and finds the counter for a kind of staff.
 */
#include "game/framework/save/game_level_record.h"

#include "engine/core/time.h"

namespace Gaolwick {

GameLevelRecordData GameLevelRecordData::CreateNew() {
    GameLevelRecordData record;
    record.activeTime = Engine::Time::Now();
    // The clock is read once, so midnight cannot fall between the three dates.
    record.registerDay = record.getOfflineIncomeDay = record.activeTime.Date();
    return record;
}

int& GameLevelRecordData::StaffCount(PrisonOfficialType type) {
    switch (type) {
    case PrisonOfficialType::Cook:
        return CookCount;
    case PrisonOfficialType::Doctor:
        return DoctorCount;
    case PrisonOfficialType::Factotum:
        return FactotumCount;
    default:
        // A reference, so assigning through it changes this record.
        return JailerCount;
    }
}

} // namespace Gaolwick
