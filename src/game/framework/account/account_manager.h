// What belongs to the player rather than to one prison: the officer rank, gems, tickets, instruments and counters.
// It is also the way to the current prison's cash.
//
// Balances stop at `kMaxBalance` and have no lower bound, so test one before paying. Counts stop at `kMaxBalance` both
// ways, which loading reads unchanged. Changing cash or gems saves but
// broadcasts nothing: the caller announces it. A change that is not marked "saves" is written with the next save.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/config/fwd.h"
#include "game/framework/save/account_records.h"
#include "game/framework/save/parts/account_part.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

struct GameRecord;

class AccountManager : public Singleton<AccountManager> {
public:
    /// The most of anything that the account holds, and the most of any whole number that a save is loaded with.
    static constexpr int kMaxBalance = 1'000'000'000;

    /// Once, after every manager has loaded.
    void Init();
    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;

    // The wallet. Amounts are 64 bits wide so that a sum can reach the cap without overflowing. These setters save.

    int CurrLevelCash() const;
    void SetCurrLevelCash(std::int64_t cash);
    /// Pays when `amount` is negative.
    void AddCurrLevelCash(std::int64_t amount) { SetCurrLevelCash(CurrLevelCash() + amount); }
    int Gem() const { return _saved.Gem; }
    void SetGem(std::int64_t gems);
    void AddGem(std::int64_t amount) { SetGem(_saved.Gem + amount); }

    int AdTicket() const { return _saved.AdTicket; }
    bool HasAdTicket() const { return _saved.AdTicket > 0; }
    void SetAdTicket(std::int64_t count);
    /// Saves and broadcasts.
    void AddAdTicket(int count);
    /// Broadcasts. Refuses a count that is not positive, or not held.
    bool UseAdTicket(int count);

    bool IsNoAds() const { return _saved.isNoAds; }
    void SetNoAds(bool isNoAds) { _saved.isNoAds = isNoAds; }

    /// Made with a count of 0 on first use. The reference follows later changes.
    const TortureInstrumentState& GetTortureInstrumentState(int id) { return InstrumentState(id); }
    /// Saves and broadcasts. Taking from an empty stock changes nothing.
    void AddTortureInstrumentCount(int id, int count);

    // The rank. Its three counters are running totals, and stop at the top rank.

    int OfficerLevel() const { return _saved.officerLevel; }
    int OfficerExp() const { return _saved.officerExp; }
    int OfficerPrisonerMoralize() const { return _saved.officerPrisonerMoralize; }
    int OfficerCase() const { return _saved.officerCase; }
    const PrisonOfficerLevelInfo& CurrentLevelInfo() const;
    /// The translated title.
    std::string OfficalNameLoc() const;
    bool IsOfficerLevelMax() const;
    /// For each `Rank` of the table, the highest `Progress` among its levels.
    const Engine::OrderedMap<int, int>& OfficerLevelMaxProgress() const { return _officerLevelMaxProgress; }

    /// Saves.
    void AddExp(int amount);
    void AddOfficerPrisonerMoralize(int count);
    void AddOfficerCase();

    bool CanLevelUp() const;
    /// Rises by one level if it can, pays that level's reward, and saves.
    void LevelUp();
    void ApplyLevelUpReward();
    void SetLevelUpCash(int officerLevel) { _saved.hasGetLevelUpCash[officerLevel] = true; }
    /// Whether that level's reward has been paid.
    bool CheckLevelUpCash(int officerLevel) { return officerLevel == 1 || _saved.hasGetLevelUpCash[officerLevel]; }
    /// For old records: sets the level, and raises the counters to match it. No reward, no message.
    void LevelSet(int level);
    void DebugLevelUp(int level);

    /// What the rank pages show as the previous values.
    int LastExitOfficerLevel() const { return _lastExitOfficerLevel; }
    int LastExitOfficerExp() const { return _lastExitOfficerExp; }
    void SetLastExitOfficerLevel(int level) { _lastExitOfficerLevel = level; }
    void SetLastExitOfficerExp(int exp) { _lastExitOfficerExp = exp; }

    /// The highest prison id that has been entered.
    int LevelProgress() const { return _saved.levelProgress; }
    void SetLevelProgress(int levelId) { _saved.levelProgress = levelId; }
    /// The rank allows a prison beyond `LevelProgress`.
    bool CheckIfAnyNewMapAvailable() const;

    // Hooks for the tutorial.

    void OnOfficerLevelUpPageOpen() const { OnOfficerLevelUpPageOpened(); }
    Engine::Callback<> OnOfficerLevelUpPageOpened;
    Engine::Event<> OnSwitchMapGuideCanContinue;

    // Counters that other features keep here because they outlast a prison.

    int FixedEventIndex() const { return _saved.fixedEventIndex; }
    void AddFixedEventIndex() { ++_saved.fixedEventIndex; }
    int FixedEventCompletedToday() const { return _saved.fixedEventCompletedToday; }
    void SetFixedEventCompletedToday(int count) { _saved.fixedEventCompletedToday = count; }
    int PrisonerReleaseInAdvanceAmount() const { return _saved.prisonerReleaseInAdvanceAmount; }
    void AddPrisonerReleaseInAdvanceAmount() { ++_saved.prisonerReleaseInAdvanceAmount; }
    bool HasOpenGameHelpPage() const { return _saved.hasOpenGameHelpPage; }
    void SetHasOpenGameHelpPage(bool hasOpened) { _saved.hasOpenGameHelpPage = hasOpened; }
    /// A request to rate the game waits for the main page.
    bool IsNeedAppPop() const { return _saved.IsNeedAppPop; }
    void SetIsNeedAppPop(bool isNeeded) { _saved.IsNeedAppPop = isNeeded; }
    /// Of the build that wrote the loaded record.
    int LastSavedBundleVersion() const { return _lastSavedBundleVersion; }

    // Analytics. A counter is made as 0 on first use.

    int GetAnalyticsData(const std::string& id) { return _saved.analytics[id]; }
    void SetAnalyticsData(const std::string& id, int value) { _saved.analytics[id] = value; }
    void AddAnalyticsData(const std::string& id, int amount);
    void SetMaxAnalyticsData(const std::string& id, int value);
    /// Mode 0 sets, 1 adds and 2 keeps the larger.
    void SetAnalytics(int mode, const std::string& id, int value);

    // Revenue in US dollars, and two pools of it that have not been reported yet. Changes save; only gains count, and
    // the totals stop at `kMaxBalance`.

    double GetAdRevenue() const { return _saved.adRevenue; }
    double GetIapRevenue() const { return _saved.iapRevenue; }
    double GetAllRevenue() const { return _saved.iapRevenue + _saved.adRevenue; }
    double GetAdRevenue001Pool() const { return _saved.adRevenue001Pool; }
    double GetAllRevenue001Pool() const { return _saved.allRevenue001Pool; }
    void AddAdRevenue(double revenue) { AddRevenue(_saved.adRevenue, revenue); }
    void AddIapRevenue(double revenue) { AddRevenue(_saved.iapRevenue, revenue); }
    void AddAdRevenue001Pool(double revenue) { AddRevenue(_saved.adRevenue001Pool, revenue); }
    void AddAllRevenue001Pool(double revenue) { AddRevenue(_saved.allRevenue001Pool, revenue); }
    void ClearAdRevenue001Pool() { ClearPool(_saved.adRevenue001Pool); }
    void ClearAllRevenue001Pool() { ClearPool(_saved.allRevenue001Pool); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void DrawInstrumentsDebug();

    static int Capped(std::int64_t balance);
    static int SaturatedSum(int a, int b);
    static void AddRevenue(double& total, double revenue);
    static void ClearPool(double& pool);
    TortureInstrumentState& InstrumentState(int id);

    void AnnounceProgress();
    void WatchForSwitchMapGuide();
    void StartSwitchMapWait();
    void OnGameLevelEnter();

    AccountPart _saved;
    int _lastExitOfficerLevel = 1;
    int _lastExitOfficerExp = 0;
    int _lastSavedBundleVersion = 0;
    Engine::OrderedMap<int, int> _officerLevelMaxProgress;
    bool _isSwitchMapWaitStarted = false;
};

} // namespace Gaolwick
