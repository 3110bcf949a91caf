/*
 * Carries missions from placing to payment. `OnUpdate` ticks at an interval: with the page open it
 * turns elapsed minutes into stock and stock into missions at free points, and open or not it
 * completes missions whose time has run out. `Dispatch` starts a placed mission;
 * `CompleteDispatch` pays it, frees its jailers and may queue a special reward for
 * `TakeSpecialReward`. The map by point and the list share their records, so both must change
 * together. `Init` comes before ticks and weighted draws, as it fills the weights and limits.
 */
#include "game/features/dispatch/dispatch_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/util/list_extensions.h"
#include "game/prison/level/economy/reward_utility.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Gaolwick {

namespace {

constexpr float kPageOpenInterval = 1;
constexpr float kPageClosedInterval = 3;

// Cuts toward zero, so 2.9 becomes 2, whereas `GemsPaid` rounds up.
int Truncated(float value) {
    return static_cast<int>(value);
}

} // namespace

// Each para averages value and level over ranks m to n, counted from 1 with both ends included,
// and weighs the averages with k and p. Values 100 and 60 at levels 4 and 2, with one para m=1,
// n=2, k=0.5, p=1, give s = 40 and l = 3. With x=10, y=1 and an increase of 0.1 the result is
// floor(40 * 1.1 + 0.7) = 44.
int DispatchRules::Requirement(std::span<const Ranked> sorted, std::span<const DispatchRequirePara> paras,
                               float requireIncrease, int x, float y) {
    float s = 0;
    float l = 0;
    const int count = static_cast<int>(sorted.size());
    // With no jailers there is no rank to clamp to. Both sums stay 0, and the level term alone
    // makes the result: floor(y).
    if (count > 0) {
        for (const DispatchRequirePara& para : paras) {
            const int ranks = para.n - para.m + 1;
            // A para whose n lies below its m covers no ranks, and the averages below would divide
            // by zero or by a negative number.
            if (ranks <= 0)
                continue;
            float propertySum = 0;
            float levelSum = 0;
            for (int rank = para.m; rank <= para.n; ++rank) {
                // Ranks past the end read the last jailer again. With two jailers and ranks 1 to
                // 3, the second counts twice and the sum is still divided by 3.
                const Ranked& jailer = sorted[static_cast<std::size_t>(std::clamp(rank, 1, count) - 1)];
                propertySum += static_cast<float>(jailer.value);
                levelSum += static_cast<float>(jailer.level);
            }
            s += propertySum / static_cast<float>(ranks) * para.k;
            l += levelSum / static_cast<float>(ranks) * para.p;
        }
    }
    // Falls from y at l = 0 to nothing once l reaches x: with x = 10 and l = 4 it is 0.6 * y. The
    // lower bound of 0 keeps high levels from turning the factor negative.
    const float levelTerm = std::max(1.0f - l / static_cast<float>(x), 0.0f) * y;
    return static_cast<int>(std::floor(s * (1.0f + requireIncrease) + levelTerm));
}

// At 10 minutes a unit, 25 minutes give 2. Integer division cuts toward zero, so a clock 5 minutes
// back gives 0 and one 15 minutes back gives -1. An interval of zero or less earns nothing and is
// never divided by.
int DispatchRules::StockUnits(Engine::DateTime since, Engine::DateTime now, int recoverMinutes) {
    const int minutes = static_cast<int>(std::floor(static_cast<float>((now - since).TotalMinutes())));
    return recoverMinutes > 0 ? minutes / recoverMinutes : 0;
}

// An amount of 15 with an increase of 0.1 makes 16.5 and pays 17.
int DispatchRules::GemsPaid(float amount, float rewardIncrease) {
    return static_cast<int>(std::ceil((rewardIncrease + 1.0f) * amount));
}

// Resets what a save holds and leaves the weights, limits and page state alone. The stock timer
// starts at the present, so the first unit takes a whole interval.
void DispatchManager::SetDefaultData() {
    _dispatchRecordDic = {};
    _dispatchRecordList.clear();
    _occupiedJailerList.clear();
    _dispatchStock = 0;
    _lastAddStocTime = Engine::Time::Now();
    _pendingSpecialRewards.clear();
}

void DispatchManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    _dispatchStock = record.dispatchStock;
    _lastAddStocTime = record.lastAddStocTime;
    _dispatchRecordDic = {};
    _dispatchRecordList.clear();
    for (const auto& [point, mission] : record.dispatchRecordDic) {
        // One object goes into both containers, so a change of stage made through the list is seen
        // through the map. The list is rebuilt in the order of the saved map.
        auto shared = std::make_shared<DispatchRecord>(mission);
        _dispatchRecordDic[point] = shared;
        _dispatchRecordList.push_back(std::move(shared));
    }
    _occupiedJailerList = record.occupiedJailerList;
    _pendingSpecialRewards.clear();
    // Taken by value, because `HiddenChoice` may be corrected below while the loaded record is
    // const.
    for (DispatchSpecialRewardRecord pending : record.pendingSpecialRewards) {
        const Cfg::Gaolwick::DispatchSpecialRewardInfo* row =
            TableManager::TbDispatchSpecialReward().GetOrDefault(pending.Id);
        if (!row) {
            Engine::Log::Warning("A special reward of dispatch that the tables do not know is dropped: " +
                                 std::to_string(pending.Id));
            continue;
        }
        // A hidden reward that its row does not hide is offered with both choices again.
        const bool isHidden =
            (pending.HiddenChoice == 1 && row->ChoiceA.RewardType == DispatchSpecialRewardType::Unknown) ||
            (pending.HiddenChoice == 2 && row->ChoiceB.RewardType == DispatchSpecialRewardType::Unknown);
        // 0 stands for no choice yet, 1 for A and 2 for B, as `ChooseHiddenSpecialReward` writes
        // them.
        if (!isHidden)
            pending.HiddenChoice = 0;
        _pendingSpecialRewards.push_back(pending);
    }
}

void DispatchManager::Save(GameRecord& record) const {
    record.dispatchRecordDic = {};
    // Stores the missions themselves rather than the shared pointers, so later changes to a live
    // mission do not reach the saved one. The list is not written, since `Load` rebuilds it from
    // the map.
    for (const auto& [point, mission] : _dispatchRecordDic)
        record.dispatchRecordDic[point] = *mission;
    record.occupiedJailerList = _occupiedJailerList;
    record.dispatchStock = _dispatchStock;
    record.lastAddStocTime = _lastAddStocTime;
    record.pendingSpecialRewards = _pendingSpecialRewards;
}

void DispatchManager::Init() {
    // A second run would append every weight again, and the weights would no longer match the
    // rows.
    if (_isInited)
        return;
    _isInited = true;
    // Weights keep the order of the table's rows: a draw returns an index that is then used on the
    // rows.
    for (const DispatchInfo& row : TableManager::TbDispatch().DataList())
        _dispatchWeights.push_back(row.Weight);
    for (const auto& row : TableManager::TbDispatchSpecialReward().DataList())
        _specialRewardWeights.push_back(row.Weight);
    // Sets the limits for the present rank; the listener below only covers later promotions.
    RefreshStockMaxAndDispatchMax();
    Messages::OnOfficalLevelUp.AddListener(this, &DispatchManager::OnLevelUp);
}

void DispatchManager::OnLevelUp(int /*officerLevel*/) {
    RefreshStockMaxAndDispatchMax();
}

// Rebuilds the limits from nothing, so it can run at any rank change. They are the highest among
// the unlocked points, not a sum: points with a `StockMax` of 3 and 5 give 5. With no point
// unlocked both are 0.
void DispatchManager::RefreshStockMaxAndDispatchMax() {
    _stockMax = 0;
    _dispatchMax = 0;
    _unlockPoints.clear();
    const int officerLevel = AccountManager::Instance()->OfficerLevel();
    for (const DispatchPointInfo& point : TableManager::TbDispatchPoint().DataList()) {
        if (point.UnlockOL > officerLevel)
            continue;
        _stockMax = std::max(_stockMax, point.StockMax);
        _dispatchMax = std::max(_dispatchMax, point.DispatchMax);
        _unlockPoints.push_back(point.Id);
    }
}

void DispatchManager::SetDispatchPageOpen(bool isOpen) {
    _isDispatchPageOpen = isOpen;
    // The time already counted is kept: if 1.5 seconds have passed when the page opens, the next
    // update ticks at once.
    _updateUIInterval = isOpen ? kPageOpenInterval : kPageClosedInterval;
}

void DispatchManager::OnUpdate() {
    if (!_isInited)
        return;
    _timeCount += Engine::Time::UnscaledDelta();
    if (_timeCount <= _updateUIInterval)
        return;
    if (_isDispatchPageOpen) {
        // Stock comes first, so a unit earned in this tick can place a mission in the same tick.
        // While the page is closed the earned time is not lost, as it is measured from
        // `_lastAddStocTime`.
        CheckDispatchStock();
        CheckAndRefreshDispatch();
    }
    RefreshDispatchStage();
    // Dropping the overrun does no harm, because stock and missions are measured by the clock and
    // not by the number of ticks.
    _timeCount = 0;
}

void DispatchManager::CheckDispatchStock() {
    // Until then the timer stays where it is, so the time before still counts, up to the limit,
    // once this check passes.
    if (!Progress::HasSeenDispatch())
        return;
    const int recoverMinutes = DispatchConfig::Instance().DispatchStockRecoverMin;
    const Engine::DateTime now = Engine::Time::Now();
    const int units = DispatchRules::StockUnits(_lastAddStocTime, now, recoverMinutes);
    // The clock was set back by an interval or more. Without a restart from the present, no stock
    // would come until the clock had passed the old time again. The stock in hand is kept.
    if (units < 0) {
        _lastAddStocTime = now;
        return;
    }
    if (units == 0)
        return;
    // Moves on by whole units rather than to the present, so the remainder counts toward the next
    // one: 25 minutes at 10 a unit advance the timer by 20 and leave 5.
    _lastAddStocTime = _lastAddStocTime.AddMinutes(static_cast<double>(units) * recoverMinutes);
    // Added in 64 bits, so that a very long absence cannot overflow before the limit applies.
    // Units beyond the limit are gone, as their time has been spent above.
    _dispatchStock = static_cast<int>(std::min<std::int64_t>(std::int64_t{_dispatchStock} + units, _stockMax));
}

void DispatchManager::CheckAndRefreshDispatch() {
    // Finished missions count too, since they hold their point until collected. Returning here
    // keeps ticks with nothing to place from opening a transaction.
    const int missions = _dispatchRecordDic.Count();
    if (_dispatchStock <= 0 || missions >= std::ssize(_unlockPoints) || missions >= _dispatchMax)
        return;
    const ScopedTransaction transaction(ETransactionName::Dispatch);
    std::vector<int> unrefreshPoints;
    for (const int point : _unlockPoints)
        if (!_dispatchRecordDic.Contains(point))
            unrefreshPoints.push_back(point);
    std::vector<int> pointWeights;
    // Each turn uses up one free point and one unit of stock.
    while (_dispatchStock > 0 && !unrefreshPoints.empty() && _dispatchRecordDic.Count() < _dispatchMax) {
        std::size_t chosen = 0;
        if (unrefreshPoints.size() > 1) {
            // Rebuilt each turn, because the chosen point is erased below and the weights must
            // match the points index by index.
            pointWeights.clear();
            for (const int point : unrefreshPoints)
                pointWeights.push_back(TableManager::TbDispatchPoint().GetById(point).Weight);
            chosen = static_cast<std::size_t>(ListExtensions::WeightedRandom(unrefreshPoints, pointWeights));
        }
        const int point = unrefreshPoints[chosen];
        RefreshDispatch(point);
        unrefreshPoints.erase(unrefreshPoints.begin() + static_cast<std::ptrdiff_t>(chosen));
        --_dispatchStock;
    }
}

void DispatchManager::RefreshDispatch(int pointId) {
    const auto& missions = TableManager::TbDispatch().DataList();
    const DispatchInfo& row =
        missions[static_cast<std::size_t>(ListExtensions::WeightedRandom(missions, _dispatchWeights))];
    const bool isSpecial = Engine::Random::Value() <= row.SpecialRewardRate;
    auto record = std::make_shared<DispatchRecord>();
    record->Id = row.Id;
    record->AreaId = pointId;
    record->StageType = DispatchStageType::NotStarted;
    record->RewardIncrease = TableManager::TbDispatchPoint().GetById(pointId).RewardIncrease;
    // -1 marks the cash as not yet worked out; `TrySetDispatchCashReward` replaces it.
    record->CashReward = -1;
    record->IsSpecialReward = isSpecial;
    // Must follow the setting of `Id` and `AreaId`, which the calculation reads to find its table
    // rows.
    record->PropertyRequire = CalculateDispatchRequire(*record);
    AddDispatch(std::move(record));
    Messages::Dispatch_Refresh.Broadcast(pointId);
}

// Takes the requirement and cash as given; a cash of -1 leaves the amount to
// `TrySetDispatchCashReward`. Neither overload spends stock, which `CheckAndRefreshDispatch` does
// for its own missions.
void DispatchManager::RefreshDispatch(int pointId, int missionId,
                                      Engine::OrderedMap<HoldJailerPropertyType, int> require, bool isSpecial,
                                      int cash) {
    auto record = std::make_shared<DispatchRecord>();
    record->Id = missionId;
    record->AreaId = pointId;
    record->StageType = DispatchStageType::NotStarted;
    record->RewardIncrease = TableManager::TbDispatchPoint().GetById(pointId).RewardIncrease;
    record->CashReward = cash;
    record->IsSpecialReward = isSpecial;
    record->PropertyRequire = std::move(require);
    AddDispatch(std::move(record));
    Messages::Dispatch_Refresh.Broadcast(pointId);
}

void DispatchManager::AddDispatch(RecordPtr record) {
    const int point = record->AreaId;
    // A point holds one mission. The replaced one must leave the list before the map entry is
    // overwritten, while its pointer can still be found there.
    if (const RecordPtr* old = _dispatchRecordDic.Find(point))
        std::erase(_dispatchRecordList, *old);
    _dispatchRecordDic[point] = record;
    _dispatchRecordList.push_back(std::move(record));
}

Engine::OrderedMap<HoldJailerPropertyType, int>
DispatchManager::CalculateDispatchRequire(const DispatchRecord& record) {
    const DispatchInfo& row = TableManager::TbDispatch().GetById(record.Id);
    const DispatchPointInfo& point = TableManager::TbDispatchPoint().GetById(record.AreaId);
    const DispatchConfig& config = DispatchConfig::Instance();
    HoldJailerManager& jailers = *HoldJailerManager::Instance();
    Engine::OrderedMap<HoldJailerPropertyType, int> require;
    std::vector<DispatchRules::Ranked> ranked;
    for (const HoldJailerPropertyType type : row.RequireTypes) {
        if (type == HoldJailerPropertyType::None)
            continue;
        // Sorts the manager's own list, which the loop below reads, so each property needs its
        // sort just before it is ranked.
        jailers.SortHoldJailerDetailClass(type);
        ranked.clear();
        // A jailer without level data still takes up a rank, with value 0 and level 0.
        for (const auto& detail : jailers.JailerDetailClassList())
            ranked.push_back({GetJailerPro(detail->LevelInfo, type), detail->LevelInfo ? detail->LevelInfo->Level : 0});
        require[type] = DispatchRules::Requirement(ranked, config.DispatchRequireList, point.RequireIncrease,
                                                   config.DispatchRequire_x, config.DispatchRequire_y);
    }
    return require;
}

int DispatchManager::GetJailerPro(const Cfg::Gaolwick::HoldJailerLevelInfo* level, HoldJailerPropertyType type) {
    if (!level)
        return 0;
    switch (type) {
    case HoldJailerPropertyType::Force:
        return level->Force;
    case HoldJailerPropertyType::IQ:
        return level->IQ;
    case HoldJailerPropertyType::EQ:
        return level->EQ;
    case HoldJailerPropertyType::None:
        break;
    }
    return 0;
}

// Works the cash out once: any value other than -1 ends the call. The first coin entry that has an
// amount decides it, so an allowance of 101 with an increase of 0.5 makes 151.5 and is stored as
// 152.
void DispatchManager::TrySetDispatchCashReward(int pointId) {
    const RecordPtr record = GetDispatchRecord(pointId);
    if (!record || record->CashReward != -1)
        return;
    const DispatchInfo& row = TableManager::TbDispatch().GetById(record->Id);
    for (std::size_t i = 0; i < row.RewardType.size(); ++i) {
        if (row.RewardType[i] != DispatchRewardType::Coin || i >= row.RewardAmount.size())
            continue;
        const ScopedTransaction transaction(ETransactionName::Dispatch);
        const float allowance =
            static_cast<float>(RewardUtility::CalculateDefiniteAllowanceReward(row.RewardAmount[i]));
        record->CashReward = static_cast<int>(std::ceil((record->RewardIncrease + 1.0f) * allowance));
        return;
    }
    // No coin among the rewards: 0 replaces the mark, so later calls return at the top.
    record->CashReward = 0;
}

// Null when the point has no mission. The returned pointer shares ownership, so the record
// outlives its removal from the map.
DispatchManager::RecordPtr DispatchManager::GetDispatchRecord(int pointId) const {
    return _dispatchRecordDic.GetOr(pointId, nullptr);
}

// Checks the mission's stage but compares the jailers with neither `PropertyRequire` nor the
// occupied list; the caller picks them.
void DispatchManager::Dispatch(int pointId, std::vector<int> jailerIds) {
    const RecordPtr record = GetDispatchRecord(pointId);
    if (!record) {
        Engine::Log::Error("无派遣事件！ PointID:" + std::to_string(pointId));
        return;
    }
    if (record->StageType != DispatchStageType::NotStarted) {
        Engine::Log::Error("派遣事件已开始或完成！ PointID:" + std::to_string(pointId));
        return;
    }
    const ScopedTransaction transaction(ETransactionName::Dispatch);
    record->HoldJailerUsed = std::move(jailerIds);
    record->StageType = DispatchStageType::Dispatching;
    record->StartTime = Engine::Time::Now();
    // Reads the ids from the record, since `jailerIds` has been moved from.
    _occupiedJailerList.insert(_occupiedJailerList.end(), record->HoldJailerUsed.begin(), record->HoldJailerUsed.end());
    Messages::Dispatch_Start.Broadcast(pointId);
}

void DispatchManager::RefreshDispatchStage() {
    const Engine::DateTime now = Engine::Time::Now();
    // A listener may collect or place a mission: walk a copy.
    const std::vector<RecordPtr> missions = _dispatchRecordList;
    for (const RecordPtr& record : missions) {
        if (record->StageType != DispatchStageType::Dispatching)
            continue;
        const double elapsed = (now - record->StartTime).TotalSeconds();
        // The clock was set back past the start. The mission begins its full time again; otherwise
        // it would wait until the clock had caught up as well.
        if (elapsed < 0) {
            record->StartTime = now;
            continue;
        }
        if (elapsed > TableManager::TbDispatchPoint().GetById(record->AreaId).Time) {
            // The stage changes before the message, so a listener can call `CompleteDispatch` at
            // once and be accepted.
            record->StageType = DispatchStageType::Completed;
            Messages::Dispatch_WaitForGain.Broadcast(record->AreaId);
        }
    }
}

bool DispatchManager::CompleteDispatch(int pointId) {
    // This pointer keeps the record alive after both containers have let go of it; its special
    // reward flag is read after that.
    const RecordPtr record = GetDispatchRecord(pointId);
    if (!record) {
        Engine::Log::Error("无派遣事件！ PointID:" + std::to_string(pointId));
        return false;
    }
    if (record->StageType != DispatchStageType::Completed) {
        Engine::Log::Error("派遣事件未完成！ PointID:" + std::to_string(pointId));
        return false;
    }
    const ScopedTransaction transaction(ETransactionName::Dispatch);
    GetReward(record->Id, record->RewardIncrease, record->CashReward);
    // Takes out one entry for each id, so a second entry of the same jailer would stay.
    for (const int jailer : record->HoldJailerUsed)
        if (const auto found = std::ranges::find(_occupiedJailerList, jailer); found != _occupiedJailerList.end())
            _occupiedJailerList.erase(found);
    _dispatchRecordDic.Remove(pointId);
    std::erase(_dispatchRecordList, record);
    // Saved with the collection, so that quitting before the choice loses nothing.
    if (record->IsSpecialReward)
        _pendingSpecialRewards.push_back({.Id = GetRandomSpecialRewardID()});
    // Sent last, when the point is already free and any special reward is waiting.
    Messages::Dispatch_Complete.Broadcast(pointId);
    return true;
}

void DispatchManager::GetReward(int missionId, float rewardIncrease, int cash) {
    const DispatchInfo* row = TableManager::TbDispatch().GetOrDefault(missionId);
    if (!row)
        return;
    AccountManager& account = *AccountManager::Instance();
    // Types and amounts are paired by index, and the shorter list sets the end: three types with
    // two amounts pay two rewards.
    const std::size_t count = std::min(row->RewardType.size(), row->RewardAmount.size());
    for (std::size_t i = 0; i < count; ++i) {
        switch (row->RewardType[i]) {
        case DispatchRewardType::Coin:
            // Pays the amount stored on the mission rather than the row's, which is only the input
            // to `TrySetDispatchCashReward`.
            account.AddCurrLevelCash(cash);
            Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
            break;
        case DispatchRewardType::Gem:
            account.AddGem(DispatchRules::GemsPaid(row->RewardAmount[i], rewardIncrease));
            Messages::OnGemUpdate.Broadcast(account.Gem());
            break;
        case DispatchRewardType::Penalty:
            account.AddTortureInstrumentCount(Truncated(row->RewardAmount[i]), 1);
            break;
        }
    }
}

int DispatchManager::GetRandomSpecialRewardID() const {
    const auto& rows = TableManager::TbDispatchSpecialReward().DataList();
    return rows[static_cast<std::size_t>(ListExtensions::WeightedRandom(rows, _specialRewardWeights))].Id;
}

// Coins use `cash` alone and gems the first value. For instruments and jailer pieces the first
// value says which and the second how many. Doubling touches the quantity only: {7, 3} doubled
// adds 6 of instrument 7.
void DispatchManager::GetSpecialReward(DispatchSpecialRewardType type, std::span<const float> values, int cash,
                                       bool isDouble) {
    const int factor = isDouble ? 2 : 1;
    // A value that the table leaves out reads as 0.
    const auto value = [&values](std::size_t i) { return i < values.size() ? Truncated(values[i]) : 0; };
    AccountManager& account = *AccountManager::Instance();
    switch (type) {
    case DispatchSpecialRewardType::Coin:
        // Widened before multiplying, since twice 1,500,000,000 does not fit in 32 bits.
        account.AddCurrLevelCash(std::int64_t{cash} * factor);
        Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
        break;
    case DispatchSpecialRewardType::Gem:
        account.AddGem(std::int64_t{value(0)} * factor);
        Messages::OnGemUpdate.Broadcast(account.Gem());
        break;
    case DispatchSpecialRewardType::Penalty:
        account.AddTortureInstrumentCount(value(0), value(1) * factor);
        break;
    case DispatchSpecialRewardType::HoldJailer: {
        const ScopedTransaction transaction(ETransactionName::Dispatch);
        HoldJailerManager::Instance()->AddPieces(value(0), value(1) * factor);
        break;
    }
    case DispatchSpecialRewardType::Unknown:
        break;
    }
}

// Points into the vector, so it must not be kept across a call that adds, takes or loads special
// rewards.
const DispatchSpecialRewardRecord* DispatchManager::PendingSpecialReward() const {
    return _pendingSpecialRewards.empty() ? nullptr : &_pendingSpecialRewards.front();
}

void DispatchManager::ChooseHiddenSpecialReward(bool isA) {
    if (_pendingSpecialRewards.empty())
        return;
    const ScopedTransaction transaction(ETransactionName::Dispatch);
    _pendingSpecialRewards.front().HiddenChoice = isA ? 1 : 2;
}

// Payment and removal share one transaction. The front entry goes, so the next oldest reward
// becomes the pending one.
void DispatchManager::TakeSpecialReward(DispatchSpecialRewardType type, std::span<const float> values, int cash,
                                        bool isDouble) {
    const ScopedTransaction transaction(ETransactionName::Dispatch);
    GetSpecialReward(type, values, cash, isDouble);
    if (!_pendingSpecialRewards.empty())
        _pendingSpecialRewards.erase(_pendingSpecialRewards.begin());
}

bool DispatchManager::IsJailerOccupied(int jailerId) const {
    return std::ranges::find(_occupiedJailerList, jailerId) != _occupiedJailerList.end();
}

// True while a finished mission waits to be collected; collecting takes it off the list.
bool DispatchManager::HasCompleteDispatch() const {
    return std::ranges::any_of(
        _dispatchRecordList, [](const RecordPtr& record) { return record->StageType == DispatchStageType::Completed; });
}

bool DispatchManager::IsUnlocked() const {
    return AccountManager::Instance()->OfficerLevel() >= Progress::DispatchOpensAtRank();
}

// Covers the ranks at which dispatch shows but is not open: shown at 3 and opened at 5, it holds
// for ranks 3 and 4.
bool DispatchManager::IsWaitForLock() const {
    return !IsUnlocked() && AccountManager::Instance()->OfficerLevel() >= Progress::DispatchShowsAtRank();
}

void DispatchManager::AddDispatchStock_Debug() {
    _dispatchStock = std::min(_dispatchStock + 1, _stockMax);
}

void DispatchManager::CompleteDispatch_Debug() {
    // Walks a copy for the same reason as `RefreshDispatchStage`: listeners may change the list.
    const std::vector<RecordPtr> missions = _dispatchRecordList;
    for (const RecordPtr& record : missions) {
        if (record->StageType != DispatchStageType::Dispatching)
            continue;
        record->StageType = DispatchStageType::Completed;
        Messages::Dispatch_WaitForGain.Broadcast(record->AreaId);
    }
}

// Hands out the manager's own list, whose order changes whenever `CalculateDispatchRequire` sorts
// it.
std::vector<std::shared_ptr<HoldJailerDetailClass>>& DispatchManager::jailerDetailList() const {
    return HoldJailerManager::Instance()->JailerDetailClassList();
}

} // namespace Gaolwick
