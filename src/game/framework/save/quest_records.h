// The saved state of quests and of official business.
#pragma once

#include "game/framework/save/saved_range.h"

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace Gaolwick {

/// The quest chain of one prison.
struct QuestRecordData {
    static constexpr int kNotSetUp = -2;
    static constexpr int kNoQuest = -1;

    int CurrentGroupLevel = 1;        ///< A group id, despite the name.
    bool IsGroupRewardGained = false; ///< The last group's reward is collected, and the chain is over.
    int CurrentQuestID = kNotSetUp;
    Engine::OrderedMap<int, float> QuestProgressDic; ///< Where each counting quest started from.
    int TortureInstrumentCount = 0;

    FIELDS(CurrentGroupLevel, IsGroupRewardGained, CurrentQuestID, QuestProgressDic, TortureInstrumentCount)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(CurrentGroupLevel, Range::Any{});
        in(IsGroupRewardGained, Range::Any{});
        in(CurrentQuestID, Range::Between{kNotSetUp, double(Range::kMostCounted)});
        in(QuestProgressDic, Range::Any{}, Range::Any{});
        in(TortureInstrumentCount, Range::Count);
    }
};

enum class OfficialBusinessRecordVersion { NoRecord, InitialVersion };

struct OfficialEventRecordState {
    std::optional<int> PriorityOfficialEventId;
    int OfficialEventId = 0;
    int OfficialEventLevelId = 0;
    float EventTimeout = 0;

    FIELDS(PriorityOfficialEventId, OfficialEventId, OfficialEventLevelId, EventTimeout)

    template <class Ranges>
    void Limit(Ranges& in) {
        // The business drops an event that its tables do not know as it loads.
        in(PriorityOfficialEventId, Range::Any{});
        in(OfficialEventId, Range::Any{});
        in(OfficialEventLevelId, Range::Any{});
        in(EventTimeout, Range::NotNegative);
    }
};

struct OfficialBusinessRecord {
    OfficialBusinessRecordVersion Version = OfficialBusinessRecordVersion::NoRecord;
    float EventTriggerCD = 0;
    bool IsActivation = false;
    std::vector<OfficialEventRecordState> EventStates;
    std::vector<int> FinishedPriorityOfficialEventIds;
    std::vector<int> A_RoundOfficialEventIds;
    std::vector<int> B_RoundOfficialEventIds;
    bool IsB_Round = false;
    double Chips = 0;

    FIELDS(Version, EventTriggerCD, IsActivation, EventStates, FinishedPriorityOfficialEventIds,
           A_RoundOfficialEventIds, B_RoundOfficialEventIds, IsB_Round, Chips)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(Version, Range::UpTo{OfficialBusinessRecordVersion::InitialVersion});
        in(EventTriggerCD, Range::NotNegative);
        in(IsActivation, Range::Any{});
        in(EventStates);
        in(FinishedPriorityOfficialEventIds, Range::Any{});
        in(A_RoundOfficialEventIds, Range::Any{});
        in(B_RoundOfficialEventIds, Range::Any{});
        in(IsB_Round, Range::Any{});
        in(Chips, Range::NotNegative);
    }
};

} // namespace Gaolwick
