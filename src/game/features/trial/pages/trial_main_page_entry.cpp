#include "game/features/trial/pages/trial_main_page_entry.h"

#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {

// The button clicks like every other of the main page; before its guide it opens nothing.
void TrialMainPageEntry::Init() {
    GetComponent<Engine::Button>()->onClick.Add([] {
        UiSounds::Click();
        if (!TutorialManager::IsGuideCompleted(GuideId::Trial))
            return;
        AnalyticsUtil::OnUIButtonClick("mainpage_case", true);
        TrialManager::Instance()->OpenCaseListPanel();
    });
}

void TrialMainPageEntry::SetState(bool isNormal) {
    _normalLook->SetActive(isNormal);
    _hellLook->SetActive(!isNormal);
}

REGISTER_COMPONENT(TrialMainPageEntry);

} // namespace Gaolwick
