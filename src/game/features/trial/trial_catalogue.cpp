// Which cases the court offers: the chain of main case sets, and the side cases on offer.
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/config/table_manager.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/mlog.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/util/list_extensions.h"

#include <algorithm>

namespace Gaolwick {

using Cfg::Gaolwick::CaseMethodWeightData;

namespace {

// Row 0 is the one this code reads for the start of the chain, the active order table and the
// method weights.
const Cfg::Gaolwick::TrialConfigData& FirstConfig() {
    return TableManager::TbTrialConfig().DataList().at(0);
}

bool Contains(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

// Returns a pointer into the set's own CaseList, or nullptr if no case has that ID. The pointer is
// good only while that list stays unchanged.
const TrialVitalCaseData* FindCase(const VitalCaseSetData& set, int id) {
    const auto found = std::ranges::find(set.CaseList, id, &TrialVitalCaseData::Id);
    return found == set.CaseList.end() ? nullptr : &*found;
}

} // namespace

// LastID comes from the order of the table's rows, not from NextCaseSet: rows 1, 2, 3 get no
// LastID, 1 and 2. Forward walks follow NextCaseSet, so the rows must stand in chain order for
// both directions to agree. Entries keep pointers to the rows, so the dictionary must be rebuilt
// if the table is loaded again.
void TrialManager::BuildDoubleLinkCaseSet() {
    doubleLinkcaseSetDic.Clear();
    std::optional<int> last;
    for (const VitalCaseSetData& set : TableManager::TbTrialVitalCaseSet().DataList()) {
        doubleLinkcaseSetDic[set.Id] = {&set, last};
        last = set.Id;
    }
}

const DoubleLinkCaseSetData* TrialManager::GetDoubleLinkCaseSet(int caseSetID) const {
    return doubleLinkcaseSetDic.Find(caseSetID);
}

// Level decides first and experience only breaks a tie. With UnlockLevel 5 and CurrExp 200, level
// 5 with 199 fails, level 5 with 200 passes, and level 6 passes with 0.
bool TrialManager::CheckCaseSetUnlock(const VitalCaseSetData& set) const {
    const AccountManager& account = *AccountManager::Instance();
    const int level = account.OfficerLevel();
    return level > set.UnlockConditions.UnlockLevel ||
           (level == set.UnlockConditions.UnlockLevel && account.OfficerExp() >= set.UnlockConditions.CurrExp);
}

// A set with no entry in VitalCasePassedDic counts as open, even if its CaseList is empty. The
// order in which cases were passed doesn't matter.
bool TrialManager::CheckCaseSetClose(const VitalCaseSetData& set) const {
    const std::vector<int>* passed = VitalCasePassedDic.Find(set.Id);
    return passed && std::ranges::all_of(set.CaseList, [&](const auto& c) { return Contains(*passed, c.Id); });
}

// The first row has no predecessor, so nothing holds it back, and a set without a link is treated
// the same way. A LastID that can't be found counts as not closed.
bool TrialManager::CheckLastCaseClose(const VitalCaseSetData& set) const {
    const DoubleLinkCaseSetData* link = GetDoubleLinkCaseSet(set.Id);
    if (!link || !link->LastID)
        return true;
    const DoubleLinkCaseSetData* last = GetDoubleLinkCaseSet(*link->LastID);
    return last && CheckCaseSetClose(*last->Data);
}

bool TrialManager::CheckCaseSetInvestgate(const VitalCaseSetData& set) const {
    return Contains(InvestigatingCaseSet, set.Id);
}

// Works the current set out from the passed cases on each call, so no stored position can drift
// from the save. In a chain 1, 2, 3 with set 1 closed it returns 2; with all three closed it stays
// on 3. Callers must handle nullptr, which stands for a lookup that threw.
const VitalCaseSetData* TrialManager::GetCurrCaseSet() const {
    const auto& sets = TableManager::TbTrialVitalCaseSet();
    try {
        const VitalCaseSetData* set = &sets.GetById(FirstConfig().VitalCaseSetChainStart);
        // The last test keeps the walk on a valid set when NextCaseSet names a row the table
        // lacks.
        while (set->NextCaseSet && CheckCaseSetClose(*set) && sets.GetOrDefault(*set->NextCaseSet))
            set = sets.GetOrDefault(*set->NextCaseSet);
        return set;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return nullptr;
    }
}

const DoubleLinkCaseSetData* TrialManager::GetCurrCaseSetDoubleLink() const {
    const VitalCaseSetData* set = GetCurrCaseSet();
    return set ? GetDoubleLinkCaseSet(set->Id) : nullptr;
}

// Gives up to count neighbouring sets in chain order, taking later sets first and earlier ones
// only to fill what is left. In a chain of 1 to 5 with 4 current and count 4, the list grows from
// 4 to 4, 5, then to 2, 3, 4, 5, and the index ends at 2. An empty result leaves the index at -1.
std::vector<const VitalCaseSetData*> TrialManager::GetCurrCaseSetRelevant(int count, int& currCaseSetIndex) const {
    currCaseSetIndex = -1;
    const DoubleLinkCaseSetData* current = count < 1 ? nullptr : GetCurrCaseSetDoubleLink();
    if (!current)
        return {};
    std::vector<const VitalCaseSetData*> list{current->Data};
    for (const DoubleLinkCaseSetData* at = current; std::ssize(list) < count && at->Data->NextCaseSet;) {
        at = GetDoubleLinkCaseSet(*at->Data->NextCaseSet);
        if (!at)
            break;
        list.push_back(at->Data);
    }
    currCaseSetIndex = 0;
    for (const DoubleLinkCaseSetData* at = current; std::ssize(list) < count && at->LastID;) {
        at = GetDoubleLinkCaseSet(*at->LastID);
        if (!at)
            break;
        list.insert(list.begin(), at->Data);
        // Each insertion at the front pushes the current set one place back, so the index must
        // move with it.
        ++currCaseSetIndex;
    }
    return list;
}

// Follows NextID from the head of the chain past the passed cases, and stops at the first one not
// passed or at the last of the chain. Throws if the head is missing, or if a passed case links to
// one outside the set. The state returned belongs to the whole set, not to that case.
VitalCaseProgress TrialManager::GetCaseProgressInCaseSet(int caseSetID) const {
    const VitalCaseSetData& set = TableManager::TbTrialVitalCaseSet().GetById(caseSetID);
    const TrialVitalCaseData* caseData = FindCase(set, set.CaseChainStartId);
    if (!caseData)
        throw Engine::Error(Engine::Format("案件集中没有ID为{0} 的案件链头", set.CaseChainStartId));
    if (const std::vector<int>* passed = VitalCasePassedDic.Find(set.Id)) {
        // A chain that loops back on itself stops where it would repeat.
        for (std::size_t steps = 0; Contains(*passed, caseData->Id) && caseData->NextID && steps < set.CaseList.size();
             ++steps) {
            const TrialVitalCaseData* next = FindCase(set, *caseData->NextID);
            if (!next)
                throw Engine::Error(Engine::Format(
                    "案件集ID为{0}的案件链中配置了不完整的链条关系，请检查ID为{1}的案件的下个案件ID是否存在", set.Id,
                    caseData->Id));
            caseData = next;
        }
    }
    const TrialCaseState state = set.CaseSetType == TrialVitalCaseSetType::Hell
                                     ? GetHellVitalCaseState(set, FreePermission(), AdsPermission())
                                     : GetNormalVitalCaseState(set, FreePermission(), AdsPermission());
    return {caseData, state};
}

void TrialManager::SetVitalCasePass(int caseSetID, int caseID) {
    std::vector<int>& passed = VitalCasePassedDic[caseSetID];
    if (!Contains(passed, caseID))
        passed.push_back(caseID);
}

void TrialManager::SetCaseSetInvestigating(int caseSetID) {
    if (!Contains(InvestigatingCaseSet, caseSetID))
        InvestigatingCaseSet.push_back(caseSetID);
}

// The pass must be recorded before CheckCaseSetClose, or the set's final case would not count. The
// following set is marked too, so closing one set doesn't open the next until OnGameDayPass clears
// the marks.
void TrialManager::RecordCaseProgress(const VitalCaseSetData& set, const TrialVitalCaseData& caseData) {
    SetVitalCasePass(set.Id, caseData.Id);
    SetCaseSetInvestigating(set.Id);
    if (CheckCaseSetClose(set) && set.NextCaseSet)
        SetCaseSetInvestigating(*set.NextCaseSet);
}

// The ID and the list must change together, because progress stored under the ID is used as an
// index into the list.
void TrialManager::InitGeneralCaseOrderLib() {
    _currUsedOrderLibID = FirstConfig().ActiveFixedOrderTable;
    fixedGeneralCaseOrderList = TableManager::TbTrialFixedCaseOrder().GetById(_currUsedOrderLibID).FixedCaseList;
}

void TrialManager::FillGeneralCaseList() {
    const int wanted = TrialConfig::Instance().GeneralCaseActiveCount;
    if (std::ssize(ActiveGeneralCaseList) >= wanted)
        return;
    ScopedTransaction transaction(ETransactionName::TrialCaseDataChange);
    // The number of tries is fixed before the loop, so it ends even when no case can be added.
    // With 3 wanted and 1 active, it tries twice.
    for (int missing = wanted - static_cast<int>(ActiveGeneralCaseList.size()); missing > 0; --missing)
        AddActiveGeneralCaseData(FirstConfig().ActiveFixedOrderTable, std::nullopt);
}

void TrialManager::CheckActiveGeneralDataVaild() {
    for (std::size_t i = 0; i < ActiveGeneralCaseList.size(); ++i) {
        const int id = ActiveGeneralCaseList[i];
        if (TableManager::TbTrialGeneralCase().GetOrDefault(id))
            continue;
        MLog::LogWarning("Trial", "检测到存档中的“当前激活一般案件”数据其中一条已经损坏，损坏案件ID: " +
                                      std::to_string(id) + "已排除错误数据并替换新的数据");
        // Replacing in place keeps the other cases at their positions and the list at its length
        // while the loop runs over it.
        AddActiveGeneralCaseData(_currUsedOrderLibID, static_cast<int>(i));
    }
}

int TrialManager::GetGeneralCaseProgress(int fixedOrderLibID) {
    return GeneralCasePassedDic[fixedOrderLibID];
}

// Deals the fixed order first, then random cases. With an order of 3 cases, progress 0, 1 and 2
// take its entries; at 3 the pool takes over and progress stays at 3.
void TrialManager::AddActiveGeneralCaseData(int orderLibID, std::optional<int> atIndex) {
    const int progress = GetGeneralCaseProgress(orderLibID);
    int id;
    // A damaged save may hold a negative progress: that takes a case from the pool rather than from the order.
    if (progress >= 0 && progress < std::ssize(fixedGeneralCaseOrderList)) {
        id = fixedGeneralCaseOrderList[progress];
        // Progress moves on when a case is handed out, not when it is finished, so the next empty
        // slot gets the next entry.
        SetGeneralCaseProgress(orderLibID, progress + 1);
    } else {
        id = GetRandomCaseFromPool();
    }
    // A negative ID means the pool had nothing to give; the active list is left as it was.
    if (id < 0)
        return;
    if (atIndex && *atIndex >= 0 && *atIndex < std::ssize(ActiveGeneralCaseList))
        ActiveGeneralCaseList[*atIndex] = id;
    else
        ActiveGeneralCaseList.push_back(id);
}

void TrialManager::ResetRandomCasePool() {
    CurrRandomGeneralCasePool.clear();
    for (const TrialGeneralCaseData& row : TableManager::TbTrialGeneralCase().DataList())
        CurrRandomGeneralCasePool.push_back({row.Id, row.CaseMethod});
}

// Chooses a method by weight first, then a case within it, so a method's chance doesn't grow with
// its number of cases. Methods with no case left in the pool form no group and take no part. The
// pool must not be empty; the caller checks this.
RandomGeneralCaseData TrialManager::RollCaseByMethod(const std::vector<CaseMethodWeightData>& weights) {
    // groups, methods and groupWeights share one index, so they must be filled in the same order.
    std::vector<std::vector<RandomGeneralCaseData>> groups;
    std::vector<CaseMethod> methods;
    for (const RandomGeneralCaseData& entry : CurrRandomGeneralCasePool) {
        const auto at = std::ranges::find(methods, entry.Method);
        if (at == methods.end()) {
            methods.push_back(entry.Method);
            groups.push_back({entry});
        } else {
            groups[at - methods.begin()].push_back(entry);
        }
    }
    std::vector<int> groupWeights;
    for (const CaseMethod method : methods) {
        const auto weight = std::ranges::find(weights, method, &CaseMethodWeightData::CaseMethod);
        // A method without a weight is a configuration error and throws, rather than counting as
        // zero.
        if (weight == weights.end())
            throw Engine::Error(Engine::Format("案件抽取权重表中没有案件方式{0}", static_cast<int>(method)));
        groupWeights.push_back(weight->Weight);
    }
    const RandomGeneralCaseData drawn =
        ListExtensions::GetRandomItem(groups.at(ListExtensions::WeightedRandom(groups, groupWeights)));
    // The drawn entry is a copy, so it outlives this erase, which keeps the case from being drawn
    // again before a refill.
    CurrRandomGeneralCasePool.erase(std::ranges::find(CurrRandomGeneralCasePool, drawn));
    return drawn;
}

// Draws without putting back. With 2 entries left and 3 wanted, both are taken, the pool is
// refilled without those two, and one more is rolled. The result is shorter than howMany if the
// table itself has too few cases.
std::vector<int> TrialManager::GetRandomCaseFromPool(int howMany) {
    // An older record may name cases that the table no longer has; they are never handed out.
    std::erase_if(CurrRandomGeneralCasePool,
                  [](const auto& entry) { return !TableManager::TbTrialGeneralCase().GetOrDefault(entry.CaseID); });
    const auto& weights = FirstConfig().CaseMethodWeightConfig;
    std::vector<int> ids;
    if (std::ssize(CurrRandomGeneralCasePool) < howMany) {
        for (const RandomGeneralCaseData& entry : CurrRandomGeneralCasePool)
            ids.push_back(entry.CaseID);
        ResetRandomCasePool();
        // The leftovers are already in the result, so they must leave the fresh pool or one call
        // could return the same case twice.
        for (const int id : ids)
            if (const auto at = std::ranges::find(CurrRandomGeneralCasePool, id, &RandomGeneralCaseData::CaseID);
                at != CurrRandomGeneralCasePool.end())
                CurrRandomGeneralCasePool.erase(at);
    }
    while (std::ssize(ids) < howMany && !CurrRandomGeneralCasePool.empty())
        ids.push_back(RollCaseByMethod(weights).CaseID);
    return ids;
}

int TrialManager::GetRandomCaseFromPool() {
    const std::vector<int> ids = GetRandomCaseFromPool(1);
    return ids.empty() ? -1 : ids.front();
}

// The finished case must go before the refill, since FillGeneralCaseList counts the active entries
// to find how many are missing. A case that isn't in the list removes nothing.
void TrialManager::RecordCaseProgress(const TrialGeneralCaseData& generalCase) {
    if (const auto at = std::ranges::find(ActiveGeneralCaseList, generalCase.Id); at != ActiveGeneralCaseList.end())
        ActiveGeneralCaseList.erase(at);
    FillGeneralCaseList();
    _court.ReplenishLitigantActor();
}

} // namespace Gaolwick
