// The side of GameLevelManager that pays: every game hour, and for time away.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/level/economy/accelerate_manager.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/level_sequence.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/game_manager.h"

namespace Gaolwick {
namespace {

constexpr int kIncomeFeedPriority = 4;
constexpr int kWagesFeedPriority = 5;

void ShowInFeed(int cash, const char* term, int priority) {
    Messages::OnMainPageInfo.Broadcast(
        std::make_shared<MainPageResourceData>(MainPageResourceType::Cash, cash, Loc::GetText(term), priority));
}

} // namespace

// Gathers in one value what the Earnings functions need from the account, the rooms and the
// boosts. Without rooms there are no cells and progress is 0, so the fixed subsidy is the only
// income left. The level and officer members are bare pointers, so use the snapshot at once rather
// than keep it.
PrisonEconomy GameLevelManager::Snapshot() const {
    PrisonEconomy prison{
        .level = &GetLevelTable(),
        .officer = &AccountManager::Instance()->CurrentLevelInfo(),
        .wages = TotalSalaryExpandPerHour(),
        .beds = LevelSequence::TotalBedCount(),
        .progress = GetPlayerProgress(),
        .doubleGainAddition = AccelerateManager::Instance()->GetDoubleGainAddition(),
        .isPassed = IsCurrLevelPass(),
    };
    if (const auto rooms = RoomInstanceManager::Current())
        for (const auto& cell : rooms->GetRoomInstancesByType(PrisonRoomType::Cell, false))
            prison.cells.push_back(
                {cell->IsUnlocked(), cell->GetTotalModifier().Subsidy, LevelSequence::EnteredPrisonerCount(*cell)});
    return prison;
}

// Staff of one kind share a wage: two people at 30 and one at 50 cost 110 an hour.
int GameLevelManager::TotalSalaryExpandPerHour() const {
    int wages = 0;
    for (const PrisonOfficialInfo& official :
         TableManager::TbPrisonLevelOfficial().GetById(CurrentGameLevelId).OfficialList)
        wages += LevelSequence::StaffCount(official.Type) * official.HourlyWage;
    return wages;
}

float GameLevelManager::GetPlayerProgress() const {
    const auto rooms = RoomInstanceManager::Current();
    // Earnings takes this as a share from 0 to 1. Above 1 the hours to reform could fall below
    // their minimum.
    return rooms ? Engine::Clamp01(rooms->TotalProgress()) : 0;
}

// Income and wages come from one snapshot, so they belong to the same moment. The result is
// negative when the wages are higher.
int GameLevelManager::GetCashEarningPerHour() const {
    const PrisonEconomy prison = Snapshot();
    return Earnings::CurrPureEarningPerHour(prison, DoubleGainState::Current) - prison.wages;
}

int GameLevelManager::GetCashPureEarningPerHour(DoubleGainState state) const {
    return Earnings::CurrPureEarningPerHour(Snapshot(), state);
}

int GameLevelManager::GetCashActualPureEarningPerHour() const {
    return Earnings::CurrentActuralPureEarningPerHour(Snapshot(), false);
}

int GameLevelManager::GetCashMaxPureEarningPerHour() const {
    return Earnings::CurrentActuralPureEarningPerHour(Snapshot(), true);
}

int GameLevelManager::GetFixedSubsidyPerhour() const {
    // Rounded down by itself, so it may not add up with other rounded parts: at a factor of 1.5,
    // 101 and 51 give 151 and 76, but together 228.
    return Engine::FloorToInt(GetCashBonusFactor() * static_cast<float>(GetLevelTable().FixedSubsidyPerhour));
}

int GameLevelManager::GetCellItemEarning() const {
    return Earnings::GetCellItemEarning(Snapshot());
}

float GameLevelManager::GetCashBonusFactor(DoubleGainState state) const {
    return Earnings::GetCashBonusFactor(Snapshot(), state);
}

// Books the net of one hour, which takes cash away when the wages exceed the income. The account
// is changed first so that the message carries the new balance.
void GameLevelManager::ApplyOnlineEarningPerHour() {
    AccountManager& account = *AccountManager::Instance();
    const int earning = GetCashEarningPerHour();
    account.AddCurrLevelCash(earning);
    Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
    // A net of -150 is reported as a decrease of 150, and a net of 0 as a decrease of 0.
    AnalyticsUtil::OnResourceChange(earning > 0 ? 1 : 0, "coin", earning > 0 ? "Hourly_AddCash" : "Hourly_DecCash",
                                    std::abs(earning));
    _onApplyCash(earning);

    const int income = GetCashPureEarningPerHour();
    ShowInFeed(income, "laoyu_earning", kIncomeFeedPriority);
    // The wages are shown as the difference: a net of 200 on an income of 500 gives -300. The two
    // lines thus add up to what was booked.
    ShowInFeed(earning - income, "laoyu_pay", kWagesFeedPriority);
}

// An event queued here is ended by HandleOfflineEarning when nothing is due, or by
// ApplyOfflineReward after paying.
void GameLevelManager::RegisterAutoPop_OfflineEarning() {
    if (EconomyConfig::Instance().EnableOfflineEarning)
        GameManager::Instance()->AddAutoPopEvent(_autoPopEvtOfflineEarning);
}

Engine::TimeSpan GameLevelManager::GetOfflineEarningTimeSpan() {
    // A clock set back to before the stamp gives zero, not negative time.
    return std::max(Engine::Time::Now() - GetGameLevel(CurrentGameLevelId).LatestLvActiveTimeStamp, Engine::TimeSpan{});
}

bool GameLevelManager::OfflineEarningCheck() {
    const EconomyConfig& config = EconomyConfig::Instance();
    return config.EnableOfflineEarning &&
           GetOfflineEarningTimeSpan().TotalSeconds() >= config.OfflineThresholdInSecond && Progress::IsPastOpening() &&
           !TrialManager::Instance()->IsTrialProcessing();
}

OfflineEarningResult GameLevelManager::CalculateOfflineEarning() {
    return CalculateOfflineEarning(Engine::TruncateToInt(GetOfflineEarningTimeSpan().TotalSeconds()));
}

OfflineEarningResult GameLevelManager::CalculateOfflineEarning(int totalSec) const {
    return Earnings::CalculateOfflineEarning(Snapshot(), totalSec, GameConfig::Instance().GameTimeScale);
}

void GameLevelManager::HandleOfflineEarning() {
    if (OfflineEarningCheck()) {
        // With the stamp frozen, quitting behind the pop-up loses nothing: the same time away is offered again.
        EnableLvActiveTimeStampUpdate = false;
        // Kept so that ApplyOfflineReward pays the figures the page was opened with, whatever
        // changes meanwhile.
        _offlineEarningWhenPageOpen = CalculateOfflineEarning();
        // With the page open, the event stays unfinished and the stamp frozen until
        // ApplyOfflineReward runs.
        if (LevelSequence::OpenOfflinePage(*_offlineEarningWhenPageOpen))
            return;
        Engine::Log::Error("The offline earnings cannot be shown, so they are paid unasked");
        // Needs the result stored above; it pays undoubled, lets the stamp move again and ends the
        // event.
        return ApplyOfflineReward(false, {}, {});
    }
    EnableLvActiveTimeStampUpdate = true;
    _autoPopEvtOfflineEarning->End();
}

void GameLevelManager::ApplyOfflineReward(bool isDouble, std::optional<Engine::Vec2> coinEffectStart,
                                          std::optional<Engine::Vec2> expEffectStart) {
    // Taking the result out of the member makes a second call return at once, so a reward is paid
    // once.
    const std::optional<OfflineEarningResult> earning = std::exchange(_offlineEarningWhenPageOpen, std::nullopt);
    if (!earning)
        return;
    const int factor = isDouble ? 2 : 1;
    // A double holds twice any int exactly, where an int product could overflow.
    const int cash = Engine::TruncateToInt(static_cast<double>(earning->MoneyEarned) * factor);
    const int exp = Engine::TruncateToInt(static_cast<double>(earning->PrestigeEarned) * factor);

    TrialManager::Instance()->RecoveFreePermission();
    {
        const ScopedTransaction transaction(ETransactionName::OfflineEarning);
        EnableLvActiveTimeStampUpdate = true;
        Engine::DateTime& stamp = GetGameLevel(CurrentGameLevelId).LatestLvActiveTimeStamp;
        // Moving the stamp forward uses up the time away; left behind, it would let the same
        // absence be paid again. The max keeps a clock that was set back from moving it to an
        // earlier time.
        stamp = std::max(stamp, Engine::Time::Now());
        AccountManager::Instance()->AddCurrLevelCash(cash);
        AccountManager::Instance()->AddExp(exp);
    }
    _autoPopEvtOfflineEarning->End();
    LevelSequence::FlyOfflineEarnings(cash, coinEffectStart, exp, expEffectStart);
}

} // namespace Gaolwick
