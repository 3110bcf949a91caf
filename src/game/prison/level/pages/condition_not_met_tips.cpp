/*
 * Keeps one tip out of several possible shortages and turns its button into a jump. Init clears
 * the tip, the Replace calls then compete for the single place by their position in _tipsPriority,
 * and a click acts on whichever type won. Jumps to a supply room go through GoToRoom, which holds
 * a run-wide flag up while the old page closes and the new one opens, so that page code can ask
 * GoToWoodOrWater in between.
 */
#include "game/prison/level/pages/condition_not_met_tips.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/pages/item_upgrade_page.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {
namespace {

using Engine::Ref;

struct Jump {
    bool isToWoodOrWater = false;
};

// The order counts: GoToRoom first closes the old page and opens the room's, and only then is the
// upgrade page looked up and told what to select. Without a room the old page still closes, but
// there is nothing to search.
void GoToSupply(PrisonRoomType type, const Engine::Callback<>& closePage) {
    const Ref<RoomInstance> room = RoomInstanceManager::Current()->GetRoomInstanceByType(type, true);
    ConditionNotMetTips::GoToRoom(room, closePage);
    if (!room)
        return;
    if (const auto page = UIManager::Instance()->GetPage<ItemUpgradePage>(UIPageID::ItemUpgradePage))
        page->SelectItem(ConditionNotMetTips::SearhItem(*room));
}

} // namespace

REGISTER_COMPONENT(ConditionNotMetTips);

bool ConditionNotMetTips::GoToWoodOrWater() {
    return Engine::RunState<Jump>().isToWoodOrWater;
}

void ConditionNotMetTips::GoToRoom(const Ref<RoomInstance>& room, const Engine::Callback<>& closePage) {
    // With nowhere to go the page closes as usual, and gives the camera back.
    Engine::RunState<Jump>().isToWoodOrWater = static_cast<bool>(room);
    // The flag must be set before this call, because the closing page may read it, and it has to
    // stay set until OpenSelectedUi has returned. An early return in between would leave it up for
    // later, ordinary closings.
    closePage();
    if (room)
        room->OpenSelectedUi();
    Engine::RunState<Jump>().isToWoodOrWater = false;
}

// One pass keeps two candidates, and the strict comparisons let the first of equal levels win.
// With levels 3, 1 and 2, of which only 3 and 2 can be paid for, the 2 is returned; if none can be
// paid for, it is the 1. A room without items gives an empty reference.
Ref<ItemInstance> ConditionNotMetTips::SearhItem(const RoomInstance& room) {
    Ref<ItemInstance> lowest;
    Ref<ItemInstance> lowestAffordable;
    for (const Ref<ItemInstance>& item : room.ItemInstanceList()) {
        if (!lowest || item->Level() < lowest->Level())
            lowest = item;
        const bool isAffordable = !item->IsFullLevel() && item->MeetUnlockCost();
        if (isAffordable && (!lowestAffordable || item->Level() < lowestAffordable->Level()))
            lowestAffordable = item;
    }
    return lowestAffordable ? lowestAffordable : lowest;
}

void ConditionNotMetTips::OnCreate() {
    _goToTipButton->onClick.Add(this, &ConditionNotMetTips::OnGoToTipButtonClick);
}

// Needed before each new round of offers, or a tip of high priority from the last selection would
// hold its place.
void ConditionNotMetTips::Init() {
    _currentTip.reset();
    Object().SetActive(false);
}

void ConditionNotMetTips::Replace(const UnlockConditions& met) {
    if (!met.meetMoney)
        Replace(PropertyIcon::Money);
    if (!met.meetWood)
        Replace(PropertyIcon::Wood);
    if (!met.meetWater)
        Replace(PropertyIcon::Water);
    if (!met.meetOfficerLevel)
        Replace(PropertyIcon::OfficerLevel);
}

// A type that the list lacks is found at its end, so it ranks behind the listed ones, and two such
// types never outrank each other: the first one offered stays.
bool ConditionNotMetTips::Outranks(PropertyIcon type, PropertyIcon other) const {
    return std::ranges::find(_tipsPriority, type) < std::ranges::find(_tipsPriority, other);
}

void ConditionNotMetTips::Replace(PropertyIcon type) {
    if (_currentTip && !Outranks(type, *_currentTip))
        return;
    _currentTip = type;
    const PropertyIconInfo& info = UIConfig::Instance().GetPropertyIconInfo(type);
    Object().SetActive(true);
    _tipIcon->AsyncSetSprite(info.IconUrl1);
    _tipText->SetText(info.NotEnoughTip());
    _btnText->SetTerm(type == PropertyIcon::OfficerLevel ? "ui_goto" : "GoToTipButton");
    _goToTipButton->Object().SetActive(type != PropertyIcon::Money || _hasShop);
}

void ConditionNotMetTips::OnGoToTipButtonClick() {
    if (!_currentTip)
        return;
    switch (*_currentTip) {
    case PropertyIcon::Water:
        GoToSupply(PrisonRoomType::WaterStation, OnGoToTip);
        return AnalyticsUtil::OnUIButtonClick("build_lack1", false);
    case PropertyIcon::Wood:
        GoToSupply(PrisonRoomType::Storehouse, OnGoToTip);
        return AnalyticsUtil::OnUIButtonClick("build_lack2", false);
    case PropertyIcon::Money:
        // The page that holds the tip closes before the next one opens, as on the supply routes.
        OnGoToTip();
        UIManager::Instance()->OpenPage(UIPageID::ShopPanel);
        return AnalyticsUtil::OnUIButtonClick("build_lack3", false);
    case PropertyIcon::OfficerLevel:
        OnGoToTip();
        UIManager::Instance()->OpenPage(UIPageID::OfficerPage);
        return AnalyticsUtil::OnUIButtonClick("build_lack4", false);
    // Replace accepts any icon, so a type without a route can get here. It is logged and the page
    // stays open.
    default:
        Engine::Log::Error(Engine::Format("目前没实现这种资源不足的提示跳转: {0}", Engine::EnumName(*_currentTip)));
    }
}

} // namespace Gaolwick
