// The daily routines of prisoners, cooks and cleaners. A schedule's id is that of its prison.
#pragma once

#include "game/config/enums/actor_enums.h"
#include "game/config/records/level_records.h"

namespace Cfg::Gaolwick {

struct ScheduleStage {
    ScheduleStageType Type{};
    ScheduleStageTime StartTime;
    ScheduleStageTime EndTime;
    std::string Description;

    FIELDS(Type, StartTime, EndTime, Description)
};

struct CookScheduleStage {
    CookScheduleStageType Type{};
    ScheduleStageTime StartTime;
    ScheduleStageTime EndTime;

    FIELDS(Type, StartTime, EndTime)
};

struct FactotumScheduleStage {
    FactotumScheduleStageType Type{};
    ScheduleStageTime StartTime;
    ScheduleStageTime EndTime;

    FIELDS(Type, StartTime, EndTime)
};

/// Whether a time lies from `start` up to, not including, `end`. A span that does not end after its start runs over
/// midnight, so one that ends when it starts covers the whole day.
bool IsWithin(ScheduleStageTime time, ScheduleStageTime start, ScheduleStageTime end);

template <class Stage>
struct DaySchedule {
    int Id = 0;
    std::vector<Stage> StageList;

    const PrisonLevelInfo* Id_Ref = nullptr;

    /// The first listed stage that covers the time, or null in a gap.
    const Stage* StageAt(int hours, int minutes) const {
        for (const Stage& stage : StageList) {
            if (IsWithin({hours, minutes}, stage.StartTime, stage.EndTime))
                return &stage;
        }
        return nullptr;
    }

    FIELDS(Id, StageList)
};

using PrisonerSchedule = DaySchedule<ScheduleStage>;
using CookSchedule = DaySchedule<CookScheduleStage>;
using FactotumSchedule = DaySchedule<FactotumScheduleStage>;

} // namespace Cfg::Gaolwick
