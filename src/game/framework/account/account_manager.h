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
    int Gem() const { return _gem; }
    void SetGem(std::int64_t gems);
    void AddGem(std::int64_t amount) { SetGem(_gem + amount); }

    int AdTicket() const { return _adTicket; }
    bool HasAdTicket() const { return _adTicket > 0; }
    void SetAdTicket(std::int64_t count);
    /// Saves and broadcasts.
    void AddAdTicket(int count);
    /// Broadcasts. Refuses a count that is not positive, or not held.
    bool UseAdTicket(int count);

    bool IsNoAds() const { return _isNoAds; }
    void SetNoAds(bool isNoAds) { _isNoAds = isNoAds; }

    /// Made with a count of 0 on first use. The reference follows later changes.
    const TortureInstrumentState& GetTortureInstrumentState(int id) { return InstrumentState(id); }
    /// Saves and broadcasts. Taking from an empty stock changes nothing.
    void AddTortureInstrumentCount(int id, int count);

    // The rank. Its three counters are running totals, and stop at the top rank.

    int OfficerLevel() const { return _officerLevel; }
    int OfficerExp() const { return _officerExp; }
    int OfficerPrisonerMoralize() const { return _officerPrisonerMoralize; }
    int OfficerCase() const { return _officerCase; }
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
    void SetLevelUpCash(int officerLevel) { _hasGetLevelUpCash[officerLevel] = true; }
    /// Whether that level's reward has been paid.
    bool CheckLevelUpCash(int officerLevel) { return officerLevel == 1 || _hasGetLevelUpCash[officerLevel]; }
    /// For old records: sets the level, and raises the counters to match it. No reward, no message.
    void LevelSet(int level);
    void DebugLevelUp(int level);

    /// What the rank pages show as the previous values.
    int LastExitOfficerLevel() const { return _lastExitOfficerLevel; }
    int LastExitOfficerExp() const { return _lastExitOfficerExp; }
    void SetLastExitOfficerLevel(int level) { _lastExitOfficerLevel = level; }
    void SetLastExitOfficerExp(int exp) { _lastExitOfficerExp = exp; }

    /// The highest prison id that has been entered.
    int LevelProgress() const { return _levelProgress; }
    void SetLevelProgress(int levelId) { _levelProgress = levelId; }
    /// The rank allows a prison beyond `LevelProgress`.
    bool CheckIfAnyNewMapAvailable() const;

    // Hooks for the tutorial.

    void OnOfficerLevelUpPageOpen() const { OnOfficerLevelUpPageOpened(); }
    Engine::Callback<> OnOfficerLevelUpPageOpened;
    Engine::Event<> OnSwitchMapGuideCanContinue;

    // Counters that other features keep here because they outlast a prison.

    int FixedEventIndex() const { return _fixedEventIndex; }
    void AddFixedEventIndex() { ++_fixedEventIndex; }
    int FixedEventCompletedToday() const { return _fixedEventCompletedToday; }
    void SetFixedEventCompletedToday(int count) { _fixedEventCompletedToday = count; }
    int PrisonerReleaseInAdvanceAmount() const { return _prisonerReleaseInAdvanceAmount; }
    void AddPrisonerReleaseInAdvanceAmount() { ++_prisonerReleaseInAdvanceAmount; }
    bool HasOpenGameHelpPage() const { return _hasOpenGameHelpPage; }
    void SetHasOpenGameHelpPage(bool hasOpened) { _hasOpenGameHelpPage = hasOpened; }
    /// A request to rate the game waits for the main page.
    bool IsNeedAppPop() const { return _isNeedAppPop; }
    void SetIsNeedAppPop(bool isNeeded) { _isNeedAppPop = isNeeded; }
    /// Of the build that wrote the loaded record.
    int LastSavedBundleVersion() const { return _lastSavedBundleVersion; }

    // Analytics. A counter is made as 0 on first use.

    int GetAnalyticsData(const std::string& id) { return _analytics[id]; }
    void SetAnalyticsData(const std::string& id, int value) { _analytics[id] = value; }
    void AddAnalyticsData(const std::string& id, int amount);
    void SetMaxAnalyticsData(const std::string& id, int value);
    /// Mode 0 sets, 1 adds and 2 keeps the larger.
    void SetAnalytics(int mode, const std::string& id, int value);

    // Revenue in US dollars, and two pools of it that have not been reported yet. Changes save; only gains count.

    double GetAdRevenue() const { return _adRevenue; }
    double GetIapRevenue() const { return _iapRevenue; }
    double GetAllRevenue() const { return _iapRevenue + _adRevenue; }
    double GetAdRevenue001Pool() const { return _adRevenue001Pool; }
    double GetAllRevenue001Pool() const { return _allRevenue001Pool; }
    void AddAdRevenue(double revenue) { AddRevenue(_adRevenue, revenue); }
    void AddIapRevenue(double revenue) { AddRevenue(_iapRevenue, revenue); }
    void AddAdRevenue001Pool(double revenue) { AddRevenue(_adRevenue001Pool, revenue); }
    void AddAllRevenue001Pool(double revenue) { AddRevenue(_allRevenue001Pool, revenue); }
    void ClearAdRevenue001Pool() { ClearPool(_adRevenue001Pool); }
    void ClearAllRevenue001Pool() { ClearPool(_allRevenue001Pool); }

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

    /// Calls `copy(member, recordMember)` for every member that is saved as it is.
    template <class Self, class Record, class Copy>
    static void PairWithRecord(Self& self, Record& record, Copy copy);

    int _gem = 0;
    int _adTicket = 0;
    bool _isNoAds = false;
    Engine::OrderedMap<int, TortureInstrumentState> _tortureInstrumentStates;

    int _officerLevel = 1;
    int _officerExp = 0;
    int _officerPrisonerMoralize = 0;
    int _officerCase = 0;
    int _lastExitOfficerLevel = 1;
    int _lastExitOfficerExp = 0;
    float _officerLevelSeconds = 0;
    int _levelProgress = 0;
    Engine::OrderedMap<int, bool> _hasGetLevelUpCash;
    Engine::OrderedMap<int, int> _officerLevelMaxProgress;
    bool _isSwitchMapWaitStarted = false;

    int _fixedEventIndex = 0;
    int _fixedEventCompletedToday = 0;
    int _prisonerReleaseInAdvanceAmount = 0;
    bool _hasOpenGameHelpPage = false;
    bool _isNeedAppPop = false;
    int _lastSavedBundleVersion = 0;

    Engine::OrderedMap<std::string, int> _analytics;
    double _adRevenue = 0;
    double _iapRevenue = 0;
    double _adRevenue001Pool = 0;
    double _allRevenue001Pool = 0;
};

} // namespace Gaolwick
