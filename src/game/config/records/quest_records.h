// Quests, and the prison events that offer the player two choices.
#pragma once

#include "game/config/enums/prison_enums.h"
#include "game/config/enums/quest_enums.h"
#include "game/config/record.h"

namespace Cfg::Gaolwick {

struct PrisonQuestGroupInfo {
    int Id = 0;
    std::string Name;
    int Level = 0;    ///< The prison whose quests these are.
    int Priority = 0; ///< 1, 2, ... within that prison.
    Cfg::Gaolwick::RewardType RewardType{};
    int RewardAmount = 0;
    std::string Tips;

    FIELDS(Id, Name, Level, Priority, RewardType, RewardAmount, Tips)
};

struct PrisonQuestInfo {
    int Id = 0;
    Cfg::Gaolwick::QuestType QuestType{};
    PrisonItemType ItemType{};         ///< What UpdateItem counts.
    PrisonRoomType RoomType{};         ///< What BuildRoom counts.
    PrisonOfficialType OfficialType{}; ///< What Employ counts.
    int DetailAmount = 0;              ///< The target.
    int DetailLv = 0;                  ///< The level from which an item counts.
    int Group = 0;
    int Priority = 0;
    Cfg::Gaolwick::RewardType RewardType{};
    int RewardAmount = 0;
    std::string DesText2;

    FIELDS(Id, QuestType, ItemType, RoomType, OfficialType, DetailAmount, DetailLv, Group, Priority, RewardType,
           RewardAmount, DesText2)
    static constexpr KeySpelling kKeys{KeyStyle::Snake, "itemType roomType officialType desText2"};
};

struct PrisonEventReward {
    PrisonEventRewardType Type{};
    float Value = 0; ///< An allowance factor, gems, or a factor on a case's experience.

    FIELDS(Type, Value)
};

struct PrisonEventChoiceInfo {
    std::string Description;
    std::string RewardDescription; ///< Shown when there are no rewards to show.
    PrisonEventChoiceBGType BGType{};
    PrisonEventTextColorType RewardDescriptionColor{};
    PrisonEventActionType ActionType{};
    std::vector<PrisonEventReward> Reward;

    FIELDS(Description, RewardDescription, BGType, RewardDescriptionColor, ActionType, Reward)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

struct PrisonEventInfo {
    int Id = 0;
    int Weight = 0; ///< 0 or less is never drawn.
    std::string Description;
    PrisonEventShowType ShowType{};
    PrisonEventTriggerType TriggerType{}; ///< What its actor must be doing.
    int DelaySeconds = 0;
    bool IsFight = false;
    PrisonEventChoiceInfo ChoiceInfoA;
    PrisonEventChoiceInfo ChoiceInfoB;

    FIELDS(Id, Weight, Description, ShowType, TriggerType, DelaySeconds, IsFight, ChoiceInfoA, ChoiceInfoB)
    static constexpr KeySpelling kKeys{KeyStyle::Pascal};
};

} // namespace Cfg::Gaolwick
