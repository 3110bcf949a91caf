// What the quest pages show for a quest and for a reward.
#pragma once

#include "engine/ui/ui.h"
#include "game/config/records/quest_records.h"

namespace Gaolwick::QuestPictures {

/// The address of the picture of what the quest is about.
std::string Subject(const PrisonQuestInfo& quest);
Engine::Sprite Reward(RewardType type);

/// Lets a reward that has been paid fly from its picture to the top bar.
void FlyReward(RewardType type, int amount, const Engine::Image& source);

} // namespace Gaolwick::QuestPictures
