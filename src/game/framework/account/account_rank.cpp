// The account's officer rank, and the two guides that follow from it.
#include "game/framework/account/account_manager.h"

#include "engine/tasks/routine.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/framework/game_links.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/time/time_manager.h"

namespace Gaolwick {
namespace {

/// The level that opens the second prison.
constexpr int kSwitchMapGuideLevel = 3;

// A need of zero or less asks for nothing, so it is met even by a negative total, which `AddExp`
// can produce from a negative amount.
bool IsMet(int total, int needed) {
    return needed <= 0 || total >= needed;
}

// Levels are numbered from 1 and each has one row, so the row count is also the top level.
bool IsOfficerLevel(int level) {
    return level >= 1 && level <= TableManager::TbPrisonOfficerLevel().Count();
}

float OnlineSeconds() {
    return TimeManager::Instance()->TotalOnlineSeconds();
}

} // namespace

void AccountManager::Init() {
    // A loaded save may already meet the needs of the next level. The usual announcement follows a
    // change of a counter, so the offer is made here without waiting for one.
    if (!Progress::HasSeenRankRise() && CanLevelUp())
        Messages::OnRankRisePossible.Broadcast();
    WatchForSwitchMapGuide();

    // The fallback is the level's own value, so the first row of a rank enters as it stands. Rows
    // of one rank with 2, 5 and 3 leave 5.
    for (const PrisonOfficerLevelInfo& level : TableManager::TbPrisonOfficerLevel().DataList())
        _officerLevelMaxProgress[level.Rank] =
            std::max(_officerLevelMaxProgress.GetOr(level.Rank, level.Progress), level.Progress);
}

const PrisonOfficerLevelInfo& AccountManager::CurrentLevelInfo() const {
    return TableManager::TbPrisonOfficerLevel().GetById(_saved.officerLevel);
}

std::string AccountManager::OfficalNameLoc() const {
    return Loc::GetText(CurrentLevelInfo().Name);
}

bool AccountManager::IsOfficerLevelMax() const {
    return _saved.officerLevel >= TableManager::TbPrisonOfficerLevel().Count();
}

bool AccountManager::CanLevelUp() const {
    if (IsOfficerLevelMax())
        return false;
    // The needs stand in the row of the level that is held, not of the one to come: row 1 says
    // what it takes to reach level 2. All three must be met, and rising does not use up the
    // totals.
    const PrisonOfficerLevelInfo& level = CurrentLevelInfo();
    return IsMet(_saved.officerExp, level.Exp) && IsMet(_saved.officerPrisonerMoralize, level.PrisonerNeeded) &&
           IsMet(_saved.officerCase, level.CaseNeeded);
}

void AccountManager::LevelUp() {
    if (!CanLevelUp())
        return;
    {
        const ScopedTransaction transaction(ETransactionName::LevelUp);
        // The level rises before the reward is paid, because `ApplyLevelUpReward` reads the row of
        // the current level: going from 2 to 3 pays row 3.
        ++_saved.officerLevel;
        ApplyLevelUpReward();
        Messages::OnOfficalLevelUp.Broadcast(_saved.officerLevel);
        GameLinks::OnOfficerLevelReached();
        // The time spent on the old level must be taken before the next line overwrites its start.
        // A level reached at 600 s and left at 1500 s reports 900.
        AnalyticsUtil::OnOfficerLevelUp(_saved.officerLevel, OnlineSeconds() - _saved.officerLevelSeconds);
        _saved.officerLevelSeconds = OnlineSeconds();
    }
    // The new rank may open a guide, and nothing is saved until a guide ends: the promotion is saved before it begins,
    // so that a game quit in the guide keeps the rank.
    Messages::OnRankRisen.Broadcast();
}

void AccountManager::ApplyLevelUpReward() {
    const PrisonOfficerLevelInfo& level = CurrentLevelInfo();
    {
        const ScopedTransaction transaction(ETransactionName::LevelUpReward);
        // The mark goes in ahead of the payments, whose setters open transactions of their own, so
        // at no point is the level paid but unmarked.
        SetLevelUpCash(_saved.officerLevel);
        AddCurrLevelCash(level.Cash);
        AddGem(level.Gem);
    }
    Messages::OnOfficalLevelRewardGet.Broadcast(_saved.officerLevel);
}

void AccountManager::AddExp(int amount) {
    if (IsOfficerLevelMax())
        return;
    {
        const ScopedTransaction transaction(ETransactionName::PlayerExpChange);
        _saved.officerExp = SaturatedSum(_saved.officerExp, amount);
        _lastExitOfficerLevel = _saved.officerLevel;
        _lastExitOfficerExp = _saved.officerExp;
    }
    AnnounceProgress();
}

void AccountManager::AddOfficerPrisonerMoralize(int count) {
    // Zero passes and is still announced, but a negative count is refused, which `AddExp` does not
    // do. No transaction is opened, so the new total waits for the next save.
    if (count < 0 || IsOfficerLevelMax())
        return;
    _saved.officerPrisonerMoralize = SaturatedSum(_saved.officerPrisonerMoralize, count);
    AnnounceProgress();
}

void AccountManager::AddOfficerCase() {
    if (IsOfficerLevelMax())
        return;
    _saved.officerCase = SaturatedSum(_saved.officerCase, 1);
    AnnounceProgress();
}

void AccountManager::AnnounceProgress() {
    // The offer is repeated with each gain while the needs stay met, and goes out before the
    // general message, which is sent either way.
    if (CanLevelUp())
        Messages::OnRankRisePossible.Broadcast();
    Messages::OnOfficerContidionChanged.Broadcast();
}

void AccountManager::LevelSet(int level) {
    if (!IsOfficerLevel(level))
        return;
    _saved.officerLevel = level;
    _saved.officerLevelSeconds = OnlineSeconds();
    // The row below holds what it took to reach this level: setting level 4 raises each counter to
    // at least the needs of row 3, and a larger total is kept. Level 1 has no row below, so its
    // counters stay as they are.
    if (const PrisonOfficerLevelInfo* below = TableManager::TbPrisonOfficerLevel().GetOrDefault(level - 1)) {
        _saved.officerExp = std::max(_saved.officerExp, below->Exp);
        _saved.officerPrisonerMoralize = std::max(_saved.officerPrisonerMoralize, below->PrisonerNeeded);
        _saved.officerCase = std::max(_saved.officerCase, below->CaseNeeded);
    }
}

void AccountManager::DebugLevelUp(int level) {
    if (!IsOfficerLevel(level))
        return;
    // Only the level and its start time change here. The counters and the reward marks stay, so
    // `CanLevelUp` then tests the old totals against the new level's row.
    const ScopedTransaction transaction(ETransactionName::LevelUpReward);
    _saved.officerLevel = level;
    Messages::OnOfficalLevelUp.Broadcast(level);
    GameLinks::OnOfficerLevelReached();
    _saved.officerLevelSeconds = OnlineSeconds();
}

bool AccountManager::CheckIfAnyNewMapAvailable() const {
    return std::ranges::any_of(TableManager::TbPrisonLevel().DataList(), [this](const PrisonLevelInfo& prison) {
        // Both conditions must hold for the same prison. At level 3 with progress 1, a prison with
        // id 2 that asks for level 3 counts, and prison 1 does not.
        return prison.PlayerLevel <= _saved.officerLevel && prison.Id > _saved.levelProgress;
    });
}

void AccountManager::WatchForSwitchMapGuide() {
    _isSwitchMapWaitStarted = false;
    if (Progress::HasSeenSwitchMap())
        return;
    Messages::OnOfficalLevelRewardGet.AddListener(this, &AccountManager::StartSwitchMapWait);
    Messages::OnGameLevelEnter.AddListener(this, &AccountManager::OnGameLevelEnter);
    // When that level's reward was paid in an earlier run, its message will not come again, so the
    // wait starts at once.
    if (CheckLevelUpCash(kSwitchMapGuideLevel))
        StartSwitchMapWait();
}

void AccountManager::StartSwitchMapWait() {
    // Each later reward message calls this again, and the flag lets only the first call through,
    // so two polls never run side by side.
    if (std::exchange(_isSwitchMapWaitStarted, true))
        return;
    // A listener hands the routine back through this optional. If none fills it, nothing is
    // started.
    std::optional<Engine::Routine> poll;
    Messages::OnSwitchMapPollWanted.Broadcast(poll);
    if (poll)
        Start(std::move(*poll));
}

void AccountManager::OnGameLevelEnter() {
    // Once the guide has been seen, the listener removes itself at the next entry. While the guide
    // runs, entering a prison is what lets it go on.
    if (Progress::HasSeenSwitchMap())
        Messages::OnGameLevelEnter.RemoveListener(this, &AccountManager::OnGameLevelEnter);
    else if (Progress::IsSwitchMapGuideRunning())
        OnSwitchMapGuideCanContinue();
}

} // namespace Gaolwick
