/*
 * Spreads the rewards named in a level's RewardShow over the child cells and notes the type that
 * each one shows. IconOf uses these notes to get from a type back to its cell, so it finds nothing
 * until SetData has run.
 */
#include "game/ui/main/pages/officer/officer_reward_list.h"

#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/ui/main/pages/officer/officer_reward_cell_view.h"

namespace Gaolwick {

REGISTER_COMPONENT(OfficerRewardList);

void OfficerRewardList::SetData(const PrisonOfficerLevelInfo& level, bool isLocked) {
    // The step from level 3 to 4 takes its list of rewards from 3 but their values from 4.
    const PrisonOfficerLevelInfo* next = TableManager::TbPrisonOfficerLevel().GetOrDefault(level.Id + 1);
    _shownTypes.clear();
    for (int index = 0; index < Object().ChildCount(); ++index) {
        Engine::SceneObject& cell = Object().Child(index);
        const bool hasReward = next && index < std::ssize(level.RewardShow);
        cell.SetActive(hasReward);
        if (!hasReward)
            continue;
        const OfficerRewardType type =
            TableManager::TbPrisonOfficerLevelEffect().GetById(level.RewardShow[index]).RewardType;
        // A promotion opens the prison that asks for the level which it leads to.
        cell.GetComponent<OfficerRewardCellView>()->SetData(*next, type, isLocked,
                                                            TableExtensions::GetUnlockMap(*next));
        // The shown cells are the first ones, without gaps, so a position in this list is also the
        // index of the child.
        _shownTypes.push_back(type);
    }
}

Engine::Ref<Engine::RectTransform> OfficerRewardList::IconOf(OfficerRewardType type) const {
    const auto shown = std::ranges::find(_shownTypes, type);
    if (shown == _shownTypes.end())
        return {};
    return Object().Child(static_cast<int>(shown - _shownTypes.begin())).GetComponent<OfficerRewardCellView>()->Icon();
}

} // namespace Gaolwick
