#include "game/features/trial/pages/trial_main_page_entry.h"

#include "engine/scene/registry.h"
#include "game/features/trial/trial_manager.h"

namespace Gaolwick {

void TrialMainPageEntry::Init() {
    GetComponent<Engine::Button>()->onClick.Add([] { TrialManager::Instance()->OpenCaseListPanel(); });
}

void TrialMainPageEntry::SetState(bool isNormal) {
    _normalLook->SetActive(isNormal);
    _hellLook->SetActive(!isNormal);
}

REGISTER_COMPONENT(TrialMainPageEntry);

} // namespace Gaolwick
