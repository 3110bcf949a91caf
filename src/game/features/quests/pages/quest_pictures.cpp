/*
 * Chooses the pictures for quests and rewards, and starts the flight of a paid reward. Subject
 * picks by quest type: items and rooms are looked up in the config tables, officials have fixed
 * portraits, and the other known types have fixed icons. Whatever finds no match falls back to one
 * general quest picture, so callers get an address in every case.
 */
#include "game/features/quests/pages/quest_pictures.h"

#include "game/config/table_manager.h"
#include "game/ui/main/fly_item_manager.h"

#include <algorithm>

namespace Gaolwick::QuestPictures {
namespace {

constexpr const char* kAnyQuest = "icons/quests";

// Searches the rows in order and takes the first whose Type matches. The member pointer names the
// column that holds the picture, so one function serves both the item and the room table.
template <class Row, class Type>
std::string PictureOfType(const std::vector<Row>& rows, Type type, std::string Row::*picture) {
    const auto row = std::ranges::find(rows, type, &Row::Type);
    return row != rows.end() ? (*row).*picture : kAnyQuest;
}

std::string Portrait(PrisonOfficialType type) {
    switch (type) {
    case PrisonOfficialType::Jailer:
        return "portraits/jailer";
    case PrisonOfficialType::Factotum:
        return "portraits/cleaner";
    case PrisonOfficialType::Cook:
        return "portraits/cook";
    case PrisonOfficialType::Doctor:
        return "portraits/doctor";
    }
    // Reached only by a value that the switch does not list.
    return kAnyQuest;
}

} // namespace

std::string Subject(const PrisonQuestInfo& quest) {
    switch (quest.QuestType) {
    case QuestType::UpdateItem:
        return PictureOfType(TableManager::TbPrisonItem().DataList(), quest.ItemType, &PrisonItemInfo::IconName);
    case QuestType::BuildRoom:
        return PictureOfType(TableManager::TbPrisonRoom().DataList(), quest.RoomType,
                             &PrisonRoomInfo::PreviewImageName);
    case QuestType::Employ:
        return Portrait(quest.OfficialType);
    case QuestType::UseTortureInstrument:
        return "icons/gavel";
    case QuestType::FinalMoralizeCount:
        return "icons/reformed";
    case QuestType::EarningPerHourReach:
        return "icons/coins";
    case QuestType::EnterPrisonerCount:
        return "icons/carriage";
    case QuestType::FinishTrial:
        return "icons/judgement";
    case QuestType::ReachOfficerLevel:
        return "icons/officer_level";
    }
    return kAnyQuest;
}

// Any type but Gem gets the coin, so a new reward type needs its own case here.
Engine::Sprite Reward(RewardType type) {
    return Engine::Sprite::Load(type == RewardType::Gem ? "icons/ingot" : "icons/coin");
}

// Types other than Cash and Gem do not fly at all. The amount must already have been paid: the
// quest pages call this after completing the quest or adding the reward.
void FlyReward(RewardType type, int amount, const Engine::Image& source) {
    const Engine::Vec2 from = source.Rectangle().ScreenCenter();
    if (type == RewardType::Cash)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, from, amount, &FlyItemManager::AnnounceCash);
    else if (type == RewardType::Gem)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, from, amount, &FlyItemManager::AnnounceGems);
}

} // namespace Gaolwick::QuestPictures
