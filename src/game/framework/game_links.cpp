/*
 * Forwards framework requests to the managers of levels, shops, quests and pages, so that callers
 * need not include their headers. It keeps no state of its own: each answer is asked of the
 * managers at the time of the call. The checks behind IsSimulationHeld are split by who does the
 * holding, and any one of them is enough.
 */
#include "game/framework/game_links.h"

#include "engine/core/frame.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/commerce/timed_rewards/online_reward_manager.h"
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/inmates/penalty/pages/penalty_result_window.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/economy/accelerate_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/game_manager.h"

namespace Gaolwick::GameLinks {
namespace {

bool IsHeldByPage() {
    const UIManager& pages = *UIManager::Instance();
    return PenaltyResultWindow::StopAiSimulation() || pages.IsPageOpen(UIPageID::PenaltyPage) ||
           pages.IsPageOpen(UIPageID::TortureInstrumentPage);
}

// Only the Settlement stage counts; in its other stages a rebellion does not hold the simulation
// through this check. Without a current PrisonerManager the answer is false.
bool IsRebellionBeingSettled() {
    const Engine::Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    return prisoners && prisoners->RebellionContext().Stage() == RebellionStage::Settlement;
}

// A new feature that must stop the simulation adds its own check here. These managers are used
// without a null check, so IsSimulationHeld asks them last.
bool IsHeldByFeature() {
    return TrialManager::Instance()->IsTrialCauseSimPause() || Progress::IsHeldForGuide() ||
           OfficialBusinessManager::Instance()->IsAiSimulationPause() ||
           PrisonEventManager::Instance()->StopAiSimulation();
}

} // namespace

bool IsLevelValid() {
    return GameLevelManager::GameLevelValid();
}

int CurrentLevelId() {
    return GameLevelManager::Instance()->CurrentGameLevelId;
}

GameLevelRecordData& CurrentLevelRecord() {
    // Looks the record up by the current id, so the reference belongs to the level that is current
    // now; fetch it again after a switch.
    return GameLevelManager::Instance()->GetGameLevel(CurrentLevelId());
}

int CurrentTotalItemLevel() {
    // Items of levels 2, 3 and 1 give 6. Without a current room manager the total stays 0.
    int total = 0;
    if (const auto rooms = RoomInstanceManager::Current())
        for (const auto& [id, item] : rooms->ItemInstanceMap())
            total += item->Level();
    return total;
}

bool IsSimulationHeld() {
    // The level comes first: until one is entered, the other managers may not be there to be asked.
    return Engine::IsQuitting() || !IsLevelValid() || IsHeldByPage() || IsRebellionBeingSettled() || IsHeldByFeature();
}

void OnOfficerLevelReached() {
    QuestManager::Instance()->UpdateQuestData(QuestType::ReachOfficerLevel);
}

void RefreshPenaltyGoods() {
    ShopManager::Instance()->RefreshCertain(ShopItemType::Penalty);
}

// The shop is visited twice, first to refresh its goods and later to reset the gift pack counts.
// If a call throws, the resets after it do not run.
void RunDailyResets() {
    ShopManager::Instance()->InitRefreshAll();
    SevenDaysBonusManager::Instance()->DayPassRefresh();
    OnlineRewardManager::Instance()->RefreshRewardGroup();
    NewYearActivityManager::Instance()->RefreshEveryDay();
    ShopManager::Instance()->ResetGiftPackBuyCountLeft();
    AccelerateManager::Instance()->ResetDailyCount();
}

void AddAutoPopEvent(std::shared_ptr<IAutoPopEvent> event) {
    GameManager::Instance()->AddAutoPopEvent(std::move(event));
}

void WhenMainPageIsOnTop(Engine::Callback<> action) {
    UIManager::Instance()->AddMainPageTopEvent(std::move(action));
}

} // namespace Gaolwick::GameLinks
