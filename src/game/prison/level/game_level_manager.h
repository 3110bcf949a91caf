// The prisons: which one is running, the saved record of each, switching between them, and what they earn.
//
// The formulas are in economy/earnings.h. The order in which a prison's managers are loaded, started and saved is in
// game/root/level_sequence.cpp.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/huge_pages.h"
#include "game/config/fwd.h"
#include "game/framework/save/game_level_record.h"
#include "game/framework/save/parts/level_part.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/singleton.h"
#include "game/prison/level/economy/earnings.h"

#include <optional>

namespace Gaolwick {

struct GameRecord;
class AutoPopEvent;

/// How long a tip of the main page's feed stays away. It is kept here so that it outlasts the page.
struct MainPageInfoCd {
    float TimeCount = 0;
};

class GameLevelManager : public Singleton<GameLevelManager> {
public:
    /// The saved id of the current prison. During a switch it is already the one being loaded.
    int CurrentGameLevelId = 0;
    /// Despite the name: some prison has been entered before.
    /// Whether the prison counts as attended. While this is off, time away builds up.
    bool EnableLvActiveTimeStampUpdate = false;
    Engine::OrderedMap<int, MainPageInfoCd> InfoCdDic;

    /// Called when the running prison is about to be left, while everything in it still exists.
    static Engine::Event<>& LeaveGameLevelPreEvent();

    /// True while a prison is running and no switch is under way.
    static bool GameLevelValid();
    /// The name of the prison's scene.
    static std::string GetLevelName(int gameLevelId);
    /// The row of `CurrentGameLevelId`.
    static const PrisonLevelInfo& GetLevelTable();
    /// The running prison; none between two.
    std::optional<int> CurrLevelID() const { return _currentLeveId; }
    /// The prison's record, made on first request. It stays where it is until the next `Load`.
    GameLevelRecordData& GetGameLevel(int gameLevelId);
    /// Whether a later prison than the running one has been entered.
    bool IsCurrLevelPass() const;

    /// Begins the switch to a prison, behind the clouds if `isOpenLoadUi`. Does nothing while a switch is under way.
    void LoadGameLevel(int gameLevelId, bool isOpenLoadUi);

    void Init();
    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record);
    /// Hands the record to the managers of the prison that has just been loaded.
    void SubManagerLoad(const GameRecord& record);

    // Cash per game hour of the running prison.

    /// What the next payout would pay: the income less the wages.
    int GetCashEarningPerHour() const;
    /// The income, with double gain and the rank's bonus.
    int GetCashPureEarningPerHour(DoubleGainState state = DoubleGainState::Current) const;
    /// The income without either bonus.
    int GetCashActualPureEarningPerHour() const;
    /// The same with every built cell full.
    int GetCashMaxPureEarningPerHour() const;
    /// The parts of the income that the statistics page lists, each with the bonuses.
    int GetFixedSubsidyPerhour() const;
    int GetCellItemEarning() const;
    /// The wages.
    int TotalSalaryExpandPerHour() const;
    float GetCashBonusFactor(DoubleGainState state = DoubleGainState::Current) const;
    /// The share, 0..1, of all the prison's item levels that has been bought.
    float GetPlayerProgress() const;

    /// The listener gets every hourly payout.
    void AddCashEarningListener(Engine::Callback<int> listener) { _onApplyCash.Add(std::move(listener)); }
    void ApplyOnlineEarningPerHour();

    // Time away.

    Engine::TimeSpan GetOfflineEarningTimeSpan();
    bool OfflineEarningCheck();
    OfflineEarningResult CalculateOfflineEarning();
    OfflineEarningResult CalculateOfflineEarning(int totalSec) const;
    /// Opens the offline pop-up if there is anything to pay, and otherwise ends its event at once.
    void HandleOfflineEarning();
    /// Credits what the pop-up showed, once for each opening. The coins and the experience fly from these screen
    /// points.
    void ApplyOfflineReward(bool isDouble, std::optional<Engine::Vec2> coinEffectStart,
                            std::optional<Engine::Vec2> expEffectStart);

private:
    void OnUpdate() override;
    void OnAppPause(bool isPaused) override;

    Engine::Routine SwitchTo(int gameLevelId, bool isOpenLoadUi);
    void OnLeaveGameLevelPreEvent();
    void OnLoadGameLevelCompleted();
    void EnterLoadedLevel();
    void RecordGameLvProgress(int currLv);
    void AutoPopLevelEnter();
    void UpdateActivityStamp();

    PrisonEconomy Snapshot() const;
    void RegisterAutoPop_OfflineEarning();

    std::optional<int> _currentLeveId;
    std::optional<int> _nextLeveId;
    bool _switchingLevel = false;
    bool _isInitDone = false;
    bool _isFirst = true;
    /// Open from leaving one prison until the next stands. A save in between would lack every prison's rooms.
    std::optional<ScopedTransaction> _savesOnHold;
    /// A prison loads behind the clouds or the loading screen, in huge pages.
    std::optional<Engine::HugePageHold> _loadingPages;

    Engine::Event<int> _onApplyCash;
    /// What the open offline pop-up shows; none once it has been paid, or its prison left.
    std::optional<OfflineEarningResult> _offlineEarningWhenPageOpen;
    std::shared_ptr<AutoPopEvent> _autoPopEvtOfflineEarning;

    LevelPart _saved;
};

} // namespace Gaolwick
