// What the level asks of the features and of the prison's people. The steps of a prison's life are in managers.cpp.
#include "game/prison/level/level_sequence.h"

#include "game/commerce/pages/offline_popup.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/pages/cloud_load_overlay.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick::LevelSequence {

// When the page does not open, the result is false and onLoaded is dropped without being called,
// so the caller must not wait for it.
bool OpenClouds(const std::string& sceneName, Engine::Callback<> onLoaded) {
    const auto clouds = UIManager::Instance()->OpenPage<CloudLoadOverlay>(UIPageID::CloudLoadPage);
    if (clouds)
        clouds->SetTargetLevel(sceneName, std::move(onLoaded));
    return static_cast<bool>(clouds);
}

bool OpenOfflinePage(const OfflineEarningResult& earning) {
    const auto popup = UIManager::Instance()->OpenPage<OfflinePopup>(UIPageID::OfflinePage);
    if (popup)
        popup->UpdateData(earning);
    return static_cast<bool>(popup);
}

// Announces each currency in either case: the flight is handed the announcement as its callback,
// and without a flight it is made at once. Experience also needs an amount above 0, which cash
// does not. With 500 cash, 0 experience and both points given, the cash flies and the experience
// is announced immediately.
void FlyOfflineEarnings(int cash, std::optional<Engine::Vec2> cashFrom, int exp, std::optional<Engine::Vec2> expFrom) {
    FlyItemManager& flights = *FlyItemManager::Instance();
    if (cashFrom)
        flights.FlyFromScreenPoint(FlyItemType::Cash, *cashFrom, cash, &FlyItemManager::AnnounceCash);
    else
        FlyItemManager::AnnounceCash();
    if (expFrom && exp > 0)
        flights.FlyExpScreenPoint(GainExpEffectType::Strong, *expFrom, exp, &FlyItemManager::AnnounceExp);
    else
        FlyItemManager::AnnounceExp();
}

int EnteredPrisonerCount(const RoomInstance& cell) {
    // Compares addresses, so `cell` must be the room instance itself and not a copy.
    const auto livesThere = [&cell](const auto& prisoner) { return &prisoner->Cell() == &cell; };
    return static_cast<int>(std::ranges::count_if(PrisonerManager::Current()->AllEnterCompletePrisoner(), livesThere));
}

// Gives 0 for a type that has no service, so callers need no check of their own.
int StaffCount(PrisonOfficialType type) {
    const StaffService* staff = StaffService::Of(type);
    return staff ? staff->LiveCount() : 0;
}

int TotalBedCount() {
    // Unlike EnteredPrisonerCount, which needs a running prison, this may be asked without one and
    // then gives 0.
    const Engine::Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    return prisoners ? prisoners->TotalBedCount() : 0;
}

} // namespace Gaolwick::LevelSequence
