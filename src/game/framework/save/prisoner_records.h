// The saved forms of prisoners. The running game converts them to and from its own types.
#pragma once

#include "game/framework/save/saved_range.h"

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

    template <class Ranges>
    void Limit(Ranges& in) {
        in(Cleanliness, Range::Any{});
        in(Satiety, Range::Any{});
        in(Safety, Range::Any{});
        in(Mood, Range::Any{});
        in(Health, Range::Any{});
        in(Comfort, Range::Any{});
    }
};

struct DynamicPressureData {
    int Type = 0; ///< A DynamicPressureType.
    float CurrentStaticPressure = 0;
    double StartTime = 0;
    float IncreasingTime = 0;
    float TotalAddPressure = 0;
    float FixedPressure = 0; ///< Older saves lack it.

    FIELDS(Type, CurrentStaticPressure, StartTime, IncreasingTime, TotalAddPressure, FixedPressure)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(Type, Range::Any{});
        in(CurrentStaticPressure, Range::Any{});
        in(StartTime, Range::Any{});
        in(IncreasingTime, Range::NotNegative);
        in(TotalAddPressure, Range::Any{});
        in(FixedPressure, Range::Any{});
    }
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

    template <class Ranges>
    void Limit(Ranges& in) {
        // A prisoner whom the tables do not know, or who shares a place, is dropped (record_check.cpp).
        in(BedItemInstanceId, Range::Any{});
        in(BedIndex, Range::Count);
        in(Attributes);
        in(ActorId, Range::Any{});
        // Runs below 0 once the lessons are over.
        in(EducationTime, Range::Any{});
        in(EnterCompleteEvent, Range::Any{});
        in(DynamicPressures);
        in(IsRelease, Range::Any{});
    }
};

/// The prisoners of one cell.
struct PrisonerRoomRecordData {
    std::vector<PrisonerRecordData> PrisonerList;

    FIELDS(PrisonerList)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(PrisonerList);
    }
};

} // namespace Gaolwick
