// What outlasts a restart of one prisoner. His actor and his cell's record share it, so a change through either is
// saved.
#pragma once

#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/assets/prisoner_attributes.h"

#include <memory>
#include <vector>

namespace Gaolwick {

struct PrisonerRecordData;
struct PrisonerRoomRecordData;

struct PrisonerRecord {
    int BedItemInstanceId = 0;
    /// His place on that bed.
    int BedIndex = 0;
    PrisonerAttributes Attributes;
    int ActorId = 0;
    /// Game seconds left of his term. It runs on below 0.
    float EducationTime = 0;
    /// Whether he has been counted as admitted.
    bool EnterCompleteEvent = false;
    /// Oldest first.
    std::vector<DynamicPressure> DynamicPressures;
    /// His term is over. Such a record is paid out and dropped when the prison is next entered.
    bool IsRelease = false;

    PrisonerRecordData ToData() const;
    static PrisonerRecord FromData(const PrisonerRecordData& data);
};

/// The prisoners of one cell, in the order in which they came.
struct PrisonerRoomRecord {
    std::vector<std::shared_ptr<PrisonerRecord>> PrisonerList;

    PrisonerRoomRecordData ToData() const;
    static PrisonerRoomRecord FromData(const PrisonerRoomRecordData& data);
};

} // namespace Gaolwick
