// The saved state of quests and of official business.
#pragma once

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
};

enum class OfficialBusinessRecordVersion { NoRecord, InitialVersion };

struct OfficialEventRecordState {
    std::optional<int> PriorityOfficialEventId;
    int OfficialEventId = 0;
    int OfficialEventLevelId = 0;
    float EventTimeout = 0;

    FIELDS(PriorityOfficialEventId, OfficialEventId, OfficialEventLevelId, EventTimeout)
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
};

} // namespace Gaolwick
