/*
 * Keeps the sign-in's saved progress, derives the list of slots from it and pays out claims. Init
 * starts the feature at once or waits for the guide's end; until StartSignIn has run, claims, page
 * opening and day changes do nothing. Claims and day changes alter _saved first, and
 * BuildBonusModel then rebuilds _models, which the page and the checks read. The auto-pop event is
 * created in StartSignIn, opens the page when it is handled, and is ended when the page closes or
 * has nothing to show.
 */
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"

#include "engine/core/format.h"
#include "engine/tasks/routine.h"
#include "game/commerce/auto_pop_queue.h"
#include "game/commerce/commerce_chance.h"
#include "game/commerce/commerce_switches.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/timed_rewards/timed_reward_config.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/game_links.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/root/game_manager.h"

namespace Gaolwick {

using namespace Engine;

namespace {

std::string_view CashPosition(int day) {
    return day == 2 ? "Sign_AddCash1" : day == 6 ? "Sign_AddCash2" : "Sign_AddCash";
}

std::string_view GemPosition(int day) {
    return day == 3 ? "Sign_AddGem1" : day == 5 ? "Sign_AddGem2" : day == 8 ? "Sign_AddGem3" : "Sign_AddGem";
}

// The info bar may lie on top of the main page, so either counts as topmost, but the main page
// itself must be open.
bool IsMainPageOnTop() {
    UIManager& ui = *UIManager::Instance();
    return (ui.IsThisPageTopmost(UIPageID::MainInfoBarPage) || ui.IsThisPageTopmost(UIPageID::MainPage)) &&
           ui.IsPageOpen(UIPageID::MainPage);
}

} // namespace

void SevenDaysBonusManager::SetDefaultData() {
    _saved = {};
    _saved.SevenDaysSignInCount = 1;
}

void SevenDaysBonusManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    _saved = static_cast<const SevenDaysBonusPart&>(record);
    // A stored count of 0 or less is raised to 1, so that day 1 is never locked.
    if (_saved.SevenDaysSignInCount < 2)
        _saved.SevenDaysSignInCount = 1;
}

void SevenDaysBonusManager::Save(GameRecord& record) const {
    static_cast<SevenDaysBonusPart&>(record) = _saved;
}

void SevenDaysBonusManager::Init() {
    if (!TimedRewardConfig::Instance().SevenDaysBonusEnable)
        return;
    if (Progress::HasSeenPrisonEvent())
        return StartSignIn();
    Messages::OnEndGuide.AddListener(this, &SevenDaysBonusManager::OnGuideEnded);
}

// Ignores other guides, and a repeated end once the sign-in runs. StartSignIn comes first because
// it creates the event that is queued next.
void SevenDaysBonusManager::OnGuideEnded(GuideId guide) {
    if (guide != GuideId::PrisonEvent || _isInitDone)
        return;
    StartSignIn();
    GameManager::Instance()->AddAutoPopEvent(_autoPopEvent);
    // Shown once the main page is on top again.
    Start(WaitForMainPage());
}

Routine SevenDaysBonusManager::WaitForMainPage() {
    co_await Until(&IsMainPageOnTop);
    GameManager::Instance()->RunAutoPopQueue(0.3f);
}

void SevenDaysBonusManager::StartSignIn() {
    _models.clear();
    BuildBonusModel();
    Messages::OnGameLevelEnter.AddListener(this, &SevenDaysBonusManager::BuildBonusModel);
    _autoPopEvent =
        std::make_shared<AutoPopEvent>(Callback<>{this, &SevenDaysBonusManager::HandleSevenDaysPageAutoPop});
    _isInitDone = true;
}

// Day 8 draws its ID from the row's group, while days 1 to 7 take the group's first entry.
SevenDaysBonusRecord SevenDaysBonusManager::DrawDayEight() {
    const SevenDaysBonusInfo& row = TableManager::TbSevenDaysBonus().GetById(kSlots);
    return {row.BonusType, CommerceChance::Pick(row.BonusIdGroup), row.BonusNumber, false};
}

// Clears and refills the list, so references to its elements do not outlive a call. A taken day
// shows what its record holds, not what the table says now; other days come from the table, or for
// day 8 from the saved draw.
void SevenDaysBonusManager::BuildBonusModel() {
    _models.clear();
    const int count = _saved.SevenDaysSignInCount;
    for (int day = 1; day <= kSlots; ++day) {
        BonusModel model;
        model.IsAvailable = day < kSlots ? count >= day : count > kSlots - 1;
        if (const SevenDaysBonusRecord* taken = _saved.AcquiredSevenDaysBonus.Find(day)) {
            model.BonusType = taken->BonusType;
            model.BonusID = taken->BonusID;
            model.BonusNumber = taken->BonusNumber;
            model.IsBaseBonusAcquired = true;
            model.IsExtraBonusAcquired = taken->IsDoubleBonusAcquired;
        } else if (day < kSlots) {
            const SevenDaysBonusInfo& row = TableManager::TbSevenDaysBonus().GetById(day);
            model.BonusType = row.BonusType;
            model.BonusID = row.BonusIdGroup.at(0);
            model.BonusNumber = row.BonusNumber;
        } else {
            // Drawn once and saved, so rebuilding within the same day does not change the offer.
            if (!_saved.BonusAfterSevenDays)
                _saved.BonusAfterSevenDays = DrawDayEight();
            model.BonusType = _saved.BonusAfterSevenDays->BonusType;
            model.BonusID = _saved.BonusAfterSevenDays->BonusID;
            model.BonusNumber = _saved.BonusAfterSevenDays->BonusNumber;
        }
        _models.push_back(model);
    }
    Messages::On_SevenDaysBonus_DataModleBuild.Broadcast(HasAvailableBaseBonus());
}

// Stops at the first gap: with days 1, 2 and 4 taken it returns 2. When all are taken it returns
// the number of slots, which is not a valid index.
int SevenDaysBonusManager::GetCurrProgressIndex() const {
    int index = 0;
    while (index < static_cast<int>(_models.size()) && _models[index].IsBaseBonusAcquired)
        ++index;
    return index;
}

bool SevenDaysBonusManager::CheckBonusVaild(int bonusIndex, bool isDouble) const {
    if (bonusIndex < 0 || bonusIndex >= static_cast<int>(_models.size()))
        return false;
    const BonusModel& model = _models[bonusIndex];
    // The double is open even if the plain share is taken, as long as the extra one is not.
    return model.IsAvailable && !(isDouble ? model.IsExtraBonusAcquired : model.IsBaseBonusAcquired);
}

bool SevenDaysBonusManager::HasAvailableBaseBonus() const {
    return std::ranges::any_of(_models,
                               [](const BonusModel& model) { return model.IsAvailable && !model.IsBaseBonusAcquired; });
}

void SevenDaysBonusManager::ApplyBonus(int bonusIndex, bool isDouble, const Callback<SevenDaysBonusType, int>& onSucc) {
    if (!_isInitDone || !CheckBonusVaild(bonusIndex, isDouble))
        return;
    // A copy, because BuildBonusModel below empties the list while the model is still needed for
    // the callback.
    const BonusModel model = _models[bonusIndex];
    const int day = bonusIndex + 1;
    {
        ScopedTransaction transaction(ETransactionName::SevenDaysBonus);
        // Both ways add up to the same total: for a bonus of 50, doubling at once pays 100, while
        // a plain claim pays 50 and a later double another 50.
        const int multiplier = isDouble && !model.IsBaseBonusAcquired ? 2 : 1;
        const int amount = multiplier * model.BonusNumber;
        // A record already here means that the plain share was taken, so CheckBonusVaild has let
        // only a double through.
        if (SevenDaysBonusRecord* taken = _saved.AcquiredSevenDaysBonus.Find(day)) {
            if (isDouble)
                taken->IsDoubleBonusAcquired = true;
        } else {
            _saved.AcquiredSevenDaysBonus[day] = {model.BonusType, model.BonusID, model.BonusNumber, isDouble};
        }
        AccountManager& account = *AccountManager::Instance();
        switch (model.BonusType) {
        case SevenDaysBonusType::Cash:
            account.AddCurrLevelCash(amount);
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "coin", CashPosition(day), amount);
            break;
        case SevenDaysBonusType::Gem:
            account.AddGem(amount);
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "yuanbao", GemPosition(day), amount);
            break;
        case SevenDaysBonusType::TortureInstrument:
            account.AddTortureInstrumentCount(model.BonusID, amount);
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "item", "Sign_AddItem", 1,
                                            account.GetTortureInstrumentState(model.BonusID).Count, 0, model.BonusID);
            break;
        }
        Messages::On_SevenDaysBonus_ApplyReward.Broadcast(model, amount);
        // Must precede onSucc, as the page redraws from the models in that callback.
        BuildBonusModel();
    }
    onSucc(model.BonusType, model.BonusNumber);
    AnalyticsUtil::OnGetSevenDaysBonus(day, isDouble);
    AnalyticsUtil::OnUIButtonClick(Format("sign{0}", day), true);
}

bool SevenDaysBonusManager::CheckPageAutoPop() const {
    return TimedRewardConfig::Instance().SevenDaysBonusEnable && HasAvailableBaseBonus() && Progress::IsPastOpening();
}

void SevenDaysBonusManager::HandleSevenDaysPageAutoPop() {
    // If the page is not opened, no ExitSevenDaysBonus will follow, so the event is ended here
    // instead.
    if (CheckPageAutoPop())
        EnterSevenDaysBonus();
    else
        _autoPopEvent->End();
}

void SevenDaysBonusManager::EnterSevenDaysBonus() {
    if (_isInitDone)
        UIManager::Instance()->OpenPage(UIPageID::SevenDaysPage);
}

void SevenDaysBonusManager::ExitSevenDaysBonus() {
    UIManager::Instance()->ClosePage(UIPageID::SevenDaysPage);
    if (_autoPopEvent)
        _autoPopEvent->End();
}

void SevenDaysBonusManager::RegisterAutoPop_SevenDaysReward() {
    if (CommerceSwitches::Get().isSignInGreetingMuted)
        return;
    // _isInitDone also guarantees that the event has been created.
    if (TimedRewardConfig::Instance().SevenDaysBonusEnable && _isInitDone)
        GameLinks::AddAutoPopEvent(_autoPopEvent);
}

void SevenDaysBonusManager::DayPassRefresh() {
    if (!_isInitDone)
        return;
    // The old record has to go along with the old draw; otherwise BuildBonusModel would go on
    // showing day 8 as taken.
    _saved.AcquiredSevenDaysBonus.Remove(kSlots);
    _saved.BonusAfterSevenDays = DrawDayEight();
    // Stops at the last slot: 7 becomes 8, and 8 stays 8, which keeps day 8 open from then on.
    _saved.SevenDaysSignInCount = std::min(_saved.SevenDaysSignInCount + 1, kSlots);
    BuildBonusModel();
    Messages::On_SevenDaysBonus_DayPassRefresh.Broadcast();
}

void SevenDaysBonusManager::DebugSimulateDayPass() {
    if (TimedRewardConfig::Instance().SevenDaysBonusEnable)
        DayPassRefresh();
}

} // namespace Gaolwick
