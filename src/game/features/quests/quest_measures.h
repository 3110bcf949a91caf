// What quests are measured against: figures read from the running prison.
#pragma once

#include "game/config/records/quest_records.h"
#include "game/framework/save/quest_records.h"

#include <optional>

namespace Gaolwick::QuestMeasures {

/// The running total behind a type of quest that counts from the start of its group; none for the other types.
std::optional<float> Counter(QuestType type, const QuestRecordData& record);

/// Not limited to the quest's target.
float Progress(const PrisonQuestInfo& quest, const QuestRecordData& record);

} // namespace Gaolwick::QuestMeasures
