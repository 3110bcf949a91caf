/*
 * Passes one officer level on to the title, the emblem, the step points and the lists of rewards
 * and conditions. The lock state is worked out from the account at each call.
 */
#include "game/ui/main/pages/officer/officer_single_panel.h"

#include "engine/scene/registry.h"
#include "game/framework/account/account_manager.h"

namespace Gaolwick {

REGISTER_COMPONENT(OfficerSinglePanel);

void OfficerSinglePanel::SetData(const PrisonOfficerLevelInfo& level, const PrisonOfficerLevelInfo* nextLevel) {
    // At officer level 4, level 4 itself is open and level 5 is locked.
    const bool isLocked = AccountManager::Instance()->OfficerLevel() < level.Id;
    _titleText->SetTerm(level.Name);
    _emblem->SetGreyed(isLocked);
    _emblem->AsyncSetSprite(level.Icon);
    ShowStep(level);

    _promotion->SetActive(nextLevel != nullptr);
    _summit->SetActive(nextLevel == nullptr);
    _rewardList->SetData(level, isLocked);
    _conditionList->SetData(level);
}

void OfficerSinglePanel::ShowStep(const PrisonOfficerLevelInfo& level) {
    const int* steps = AccountManager::Instance()->OfficerLevelMaxProgress().Find(level.Rank);
    for (int index = 0; index < _pointLayer->ChildCount(); ++index) {
        Engine::SceneObject& point = _pointLayer->Child(index);
        // In a rank of 3 steps, a level with Progress 2 shows three points with the first two lit.
        // A rank without an entry hides them all.
        point.SetActive(steps && index < *steps);
        point.GetComponent<Engine::Image>()->SetSprite(index < level.Progress ? _progressActiveSprite
                                                                              : _progressUnactiveSprite);
    }
}

} // namespace Gaolwick
