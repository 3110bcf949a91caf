// Dispatch missions: collected jailers sent from the points of a map on errands that take real time.
//
// The officer's rank unlocks points. A stock that recovers with the device clock lets missions be placed at free
// points; each mission asks for sums of Force, IQ or EQ worked out from the jailers the player owns when it is placed,
// and pays cash, gems or an instrument when collected, some of them a special reward besides. Missions count the
// device clock and step on unscaled time, so neither the game's clock nor its speed-ups shorten them, and a clock set
// back restarts a mission's time rather than paying twice.
//
// A mission is one shared record, held by the map of points and by the list in the order of placing, so that a page
// that keeps it after its collection still reads a live object.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/config/records/dispatch_records.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/framework/save/dispatch_records.h"
#include "game/framework/singleton.h"

#include <memory>
#include <span>
#include <vector>

namespace Gaolwick {

struct GameRecord;
struct HoldJailerDetailClass;

using Cfg::Gaolwick::DispatchInfo;
using Cfg::Gaolwick::DispatchPointInfo;

namespace DispatchRules {

/// One owned jailer, as the requirement sees him: his value of the property and his level.
struct Ranked {
    int value = 0;
    int level = 0;
};

/// What a mission asks of one property, from the owned jailers sorted by it, highest first.
int Requirement(std::span<const Ranked> sorted, std::span<const DispatchRequirePara> paras, float requireIncrease,
                int x, float y);

/// Whole units of stock earned between two times. Negative when the clock stands before `since` by a whole
/// interval or more.
int StockUnits(Engine::DateTime since, Engine::DateTime now, int recoverMinutes);

/// Gems of a mission's reward as paid, rounded up; the pages show it truncated.
int GemsPaid(float amount, float rewardIncrease);

} // namespace DispatchRules

class DispatchManager : public Singleton<DispatchManager> {
public:
    using RecordPtr = std::shared_ptr<DispatchRecord>;

    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;
    /// Once a run, after the collected jailers' `Init`.
    void Init();

    int StockMax() const { return _stockMax; }
    int DispatchMax() const { return _dispatchMax; }
    int DispatchStock() const { return _dispatchStock; }
    const std::vector<int>& UnlockPoints() const { return _unlockPoints; }
    const std::vector<RecordPtr>& Records() const { return _dispatchRecordList; }

    void RefreshStockMaxAndDispatchMax();
    void SetDispatchPageOpen(bool isOpen);
    void CheckDispatchStock();
    void CheckAndRefreshDispatch();
    void RefreshDispatchStage();
    /// A mission drawn by weight.
    void RefreshDispatch(int pointId);
    /// That very mission, as the collected-jailer guide places it.
    void RefreshDispatch(int pointId, int missionId, Engine::OrderedMap<HoldJailerPropertyType, int> require,
                         bool isSpecial, int cash);
    Engine::OrderedMap<HoldJailerPropertyType, int> CalculateDispatchRequire(const DispatchRecord& record);
    static int GetJailerPro(const Cfg::Gaolwick::HoldJailerLevelInfo* level, HoldJailerPropertyType type);
    void TrySetDispatchCashReward(int pointId);
    RecordPtr GetDispatchRecord(int pointId) const;
    void Dispatch(int pointId, std::vector<int> jailerIds);
    /// Pays the mission's rewards, frees its jailers and removes it. False, with an error, when it is not finished.
    bool CompleteDispatch(int pointId);
    void GetReward(int missionId, float rewardIncrease, int cash);
    int GetRandomSpecialRewardID() const;
    void GetSpecialReward(DispatchSpecialRewardType type, std::span<const float> values, int cash, bool isDouble);

    // A special reward is drawn when its mission is collected, and saved with the collection. It waits, across
    // restarts, until the player has taken it: the map offers it again when it opens.
    /// The oldest special reward not yet taken, or none.
    const DispatchSpecialRewardRecord* PendingSpecialReward() const;
    /// Choice A or B of the pending reward, which hides its reward, has been taken: that reward alone waits now.
    void ChooseHiddenSpecialReward(bool isA);
    /// Pays one choice of the pending reward (`GetSpecialReward`), and it waits no more.
    void TakeSpecialReward(DispatchSpecialRewardType type, std::span<const float> values, int cash, bool isDouble);

    bool IsJailerOccupied(int jailerId) const;
    bool HasCompleteDispatch() const;
    bool HasPendingSpecialReward() const { return !_pendingSpecialRewards.empty(); }
    bool IsUnlocked() const;
    bool IsWaitForLock() const;
    void FullDispatchStock() { _dispatchStock = _stockMax; }
    void AddDispatchStock_Debug();
    void CompleteDispatch_Debug();

    std::vector<std::shared_ptr<HoldJailerDetailClass>>& jailerDetailList() const;

private:
    void OnUpdate() override;
    void OnLevelUp(int officerLevel);
    void AddDispatch(RecordPtr record);

    bool _isInited = false;
    int _stockMax = 0;
    int _dispatchMax = 0;
    std::vector<int> _unlockPoints;
    std::vector<int> _dispatchWeights;
    std::vector<int> _specialRewardWeights;
    bool _isDispatchPageOpen = false;
    float _timeCount = 0;
    float _updateUIInterval = 3;

    Engine::OrderedMap<int, RecordPtr> _dispatchRecordDic;
    std::vector<RecordPtr> _dispatchRecordList;
    std::vector<int> _occupiedJailerList;
    int _dispatchStock = 0;
    Engine::DateTime _lastAddStocTime;
    std::vector<DispatchSpecialRewardRecord> _pendingSpecialRewards;
};

} // namespace Gaolwick
