// The side of RoomInstance that opens its page.
#include "game/features/trial/trial_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/level/pages/item_upgrade_page.h"
#include "game/prison/level/pages/room_build_page.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

// A hearing and its search own the screen from the moment the case is entered: a room's page would bring the main page
// back over them when it closes.
void RoomInstance::OnSelected() {
    const Engine::Ref<TrialManager> trials = TrialManager::Instance();
    if (trials && (trials->IsTrialProcessing() || trials->IsMiniGameProcessing()))
        return;
    if (UIManager::Instance()->RootGroup().BlocksRaycasts())
        OpenSelectedUi();
}

void RoomInstance::OpenSelectedUi() {
    UIManager& ui = *UIManager::Instance();
    const bool isSite = State() == RoomState::Allow || State() == RoomState::Unlocking;
    const bool hasUpgrades = IsUnlocked() && (Type() == PrisonRoomType::CellGroup || !_items.empty());
    if (isSite && Type() != PrisonRoomType::Cell) {
        if (const auto page = ui.OpenPage<RoomBuildPage>(UIPageID::RoomBuildPage))
            page->Init(this);
    } else if (isSite || hasUpgrades) {
        if (const auto page = ui.OpenPage<ItemUpgradePage>(UIPageID::ItemUpgradePage))
            page->Init(this);
    }
}

} // namespace Gaolwick
