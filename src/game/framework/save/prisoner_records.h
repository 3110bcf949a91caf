// The saved forms of prisoners. The running game converts them to and from its own types.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

struct PrisonerAttributesData {
    float Cleanliness = 0;
    float Satiety = 0;
    float Safety = 0;
    float Mood = 0;
    float Health = 0;
    float Comfort = 0;

    FIELDS(Cleanliness, Satiety, Safety, Mood, Health, Comfort)
};

struct DynamicPressureData {
    int Type = 0; ///< A DynamicPressureType.
    float CurrentStaticPressure = 0;
    double StartTime = 0;
    float IncreasingTime = 0;
    float TotalAddPressure = 0;
    float FixedPressure = 0; ///< Older saves lack it.

    FIELDS(Type, CurrentStaticPressure, StartTime, IncreasingTime, TotalAddPressure, FixedPressure)
};

struct PrisonerRecordData {
    int BedItemInstanceId = 0;
    int BedIndex = 0;
    PrisonerAttributesData Attributes;
    int ActorId = 0;
    float EducationTime = 0; ///< Game seconds left.
    bool EnterCompleteEvent = false;
    std::vector<DynamicPressureData> DynamicPressures;
    bool IsRelease = false;

    FIELDS(BedItemInstanceId, BedIndex, Attributes, ActorId, EducationTime, EnterCompleteEvent, DynamicPressures,
           IsRelease)
};

/// The prisoners of one cell.
struct PrisonerRoomRecordData {
    std::vector<PrisonerRecordData> PrisonerList;

    FIELDS(PrisonerList)
};

} // namespace Gaolwick
