// One quest of the current group as the game runs: its state, its progress, its text and its shortcut.
#pragma once

#include "engine/core/ref.h"
#include "game/config/records/quest_records.h"

namespace Gaolwick {

class ItemInstance;
class RoomInstance;

enum class QuestProgressType {
    Unlock,      ///< Its turn has not come.
    Running,     ///< It is the current quest.
    WaitForGain, ///< Its target has been reached. It stays so even if the measure falls again.
    Finished,    ///< Its reward has been collected.
};

class QuestData {
public:
    int QuestID;
    QuestProgressType CurrentProgressType = QuestProgressType::Unlock;
    /// As last measured, and never above the target.
    float CurrnetProgress = 0;
    /// Set when the reward is collected. The quest page stamps the row and clears it.
    bool IsRecentlyFinish = false;

    explicit QuestData(const PrisonQuestInfo& info) : QuestID(info.Id), _info(&info) {}

    const PrisonQuestInfo& QuestInfo() const { return *_info; }
    /// Translated.
    std::string QuestDescription() const;
    /// Translated.
    static std::string GetOfficialName(PrisonOfficialType officialType);

    /// Measures the quest. A running one that has reached its target then waits for its reward.
    void UpdateProgress();

    /// Whether there is a place where the player can advance it.
    bool CanJump() const;
    /// Takes the player there.
    void Jump() const;
    /// Of the items that the quest still wants raised, the one that is nearest to being bought; none if there is none.
    Engine::Ref<ItemInstance> SearhItemCanLevlUp() const;
    /// Whether the room holds such an item.
    bool CanFindItem(const RoomInstance& room) const;

private:
    bool NeedsUpgrade(const ItemInstance& item) const;
    Engine::Ref<RoomInstance> PlotWithItem() const;
    Engine::Ref<RoomInstance> RoomToBuild() const;
    void JumpToItem() const;

    const PrisonQuestInfo* _info;
};

} // namespace Gaolwick
