/*
 * Drives each prison's chain of quest groups, from loading to collecting. Init sorts the quest
 * table into lists by prison and group and subscribes to game events; InitLevelQuestData then
 * finds the saved place and builds the quest objects, and InitAfter gives them their states once
 * the prison can be measured. Events reach the current quest through UpdateQuestData, and
 * collecting it advances both the saved record and _runningQuestIndex, which have to stay in step.
 * When a group's quests are used up its own reward falls due, and collecting that starts the next
 * group.
 */
#include "game/features/quests/quest_manager.h"

#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/features/quests/pages/quest_finish_panel.h"
#include "game/features/quests/quest_config.h"
#include "game/features/quests/quest_measures.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/level/game_level_manager.h"

#include <algorithm>

namespace Gaolwick {
namespace {

constexpr int kFirstPrisonId = 1;
constexpr int kFirstQuestId = 1001;
constexpr int kNoQuest = QuestRecordData::kNoQuest;

int CurrentLevelId() {
    return GameLevelManager::Instance()->CurrentGameLevelId;
}

const PrisonQuestGroupInfo* FindGroup(int level, int priority) {
    for (const PrisonQuestGroupInfo& group : TableManager::TbQuestGroup().DataList())
        if (group.Level == level && group.Priority == priority)
            return &group;
    return nullptr;
}

bool CountsTowardsOffers(int groupId) {
    return groupId >= QuestConfig::Instance().QuestShowGroup;
}

void ReportGroup(int groupId, std::string_view status) {
    AnalyticsUtil::OnTaskEvent(groupId, "main", status);
}

void ReportQuest(int questId, std::string_view status) {
    AnalyticsUtil::OnTaskEvent(questId, "side", status);
}

void Tally(QuestHarvest& harvest, RewardType type, int amount) {
    if (type == RewardType::Cash)
        harvest.Cash += amount;
    else if (type == RewardType::Gem)
        harvest.Gems += amount;
}

} // namespace

// Loading and entering a prison.

void QuestManager::Init() {
    // Each entry into a prison calls this again. Running the rest twice would list every quest
    // twice and add the listeners a second time.
    if (std::exchange(_isInit, true))
        return;
    InitQuestDataIDDicByGroup();
    Messages::OnFinalMoralizeCountUpdate.AddListener(
        this, [this](unsigned) { UpdateQuestData(QuestType::FinalMoralizeCount); });
    Messages::OnPrisonerEnter.AddListener(this, [this](unsigned) { UpdateQuestData(QuestType::EnterPrisonerCount); });
    Messages::OnTrialCaseClose.AddListener(this, [this] { UpdateQuestData(QuestType::FinishTrial); });
    GameLevelManager::Instance()->AddCashEarningListener(
        {this, [this](int) { UpdateQuestData(QuestType::EarningPerHourReach); }});
}

void QuestManager::InitQuestDataIDDicByGroup() {
    for (const PrisonQuestInfo& quest : TableManager::TbQuest().DataList()) {
        if (const PrisonQuestGroupInfo* group = TableManager::TbQuestGroup().GetOrDefault(quest.Group)) {
            QuestList& list = _questDataIDDicByGroup[group->Level][group->Id];
            // Keeps the list in order of priority while it grows: inserting 2 into 1, 3 gives 1,
            // 2, 3, and a quest of equal priority goes behind those already there. The running
            // index counts positions in this order.
            list.insert(std::ranges::upper_bound(list, quest.Priority, {}, &PrisonQuestInfo::Priority), &quest);
        }
    }
}

void QuestManager::SetDefaultData() {
    _questRecordDataDic = {};
    _questOffer = {.count = 0, .target = QuestConfig::Instance().QuestAdMinCount};
    _groupOffer.count = 0;
}

void QuestManager::Load(const GameRecord& record) {
    // The quests of the prison that has been left must not be measured against this one.
    _questDataList.clear();
    SetDefaultData();
    if (record.IsNewGame())
        return;
    _questRecordDataDic = record.questRecordDataDic;
    _questOffer.count = record.QuestAdCount;
    // A saved target below the configured minimum is raised to it: with a minimum of 4, a saved 0
    // becomes 4 and a saved 5 stays 5.
    _questOffer.target = std::max(_questOffer.target, record.QuestAdTargetCount);
    _groupOffer.count = record.QUestGroupAdCount;
}

void QuestManager::Save(GameRecord& record) const {
    record.questRecordDataDic = _questRecordDataDic;
    record.QuestAdCount = _questOffer.count;
    record.QuestAdTargetCount = _questOffer.target;
    record.QUestGroupAdCount = _groupOffer.count;
}

// The order matters: the record must point at a quest before its index can be looked up, and
// InitQuestData reads the group that RefreshRunningQuestIndex may have had to set up again.
void QuestManager::InitLevelQuestData() {
    Init();
    InitSave(false);
    RefreshRunningQuestIndex();
    InitQuestData();
}

void QuestManager::InitSave(bool force) {
    if (force || GetQuestRecordData().CurrentQuestID == QuestRecordData::kNotSetUp)
        StartFirstGroup();
    const QuestRecordData& first = GetLevelQuestRecordData(kFirstPrisonId);
    _hasGainQuestRewardOnce = first.IsGroupRewardGained || first.CurrentQuestID != kFirstQuestId;
}

void QuestManager::StartFirstGroup() {
    const ScopedTransaction transaction(ETransactionName::Quest);
    QuestRecordData& record = GetQuestRecordData();
    record.CurrentQuestID = kNoQuest;
    const PrisonQuestGroupInfo* group = FindGroup(CurrentLevelId(), 1);
    if (!group)
        return;
    record.CurrentGroupLevel = group->Id;
    ReportGroup(group->Id, "unlock");

    const QuestList* quests = CurrentQuestInfo();
    if (!quests)
        return;
    if (const auto first = std::ranges::find(*quests, 1, &PrisonQuestInfo::Priority); first != quests->end()) {
        record.CurrentQuestID = (*first)->Id;
        ReportQuest(record.CurrentQuestID, "unlock");
    }
}

void QuestManager::RefreshRunningQuestIndex() {
    // The saved group may be gone from this prison's table. The chain then starts over from its
    // first group.
    if (!CurrentQuestInfo())
        InitSave(true);
    // Stands if no match is found below. As the largest int it lies past the end of the list, so
    // CurrentQuest gives null and InitAfter marks all quests as finished.
    _runningQuestIndex = kAllCollected;
    const QuestList* quests = CurrentQuestInfo();
    if (!quests)
        return;
    QuestRecordData& record = GetQuestRecordData();
    const auto current = std::ranges::find(*quests, record.CurrentQuestID, &PrisonQuestInfo::Id);
    if (current != quests->end())
        _runningQuestIndex = static_cast<int>(current - quests->begin());
    else
        // Otherwise a quest that has since left the table would keep the group's reward out of reach for good.
        record.CurrentQuestID = kNoQuest;
}

void QuestManager::InitQuestData() {
    _questDataList.clear();
    const QuestList* quests = CurrentQuestInfo();
    if (!quests)
        return;
    QuestRecordData& record = GetQuestRecordData();
    for (const PrisonQuestInfo* quest : *quests) {
        _questDataList.push_back(std::make_shared<QuestData>(*quest));
        // Quests that count events need a starting value. It is taken for the whole group when the
        // group starts, so events during an earlier quest also count towards later ones; the
        // Contains test keeps a new entry into the prison from resetting it.
        const std::optional<float> counter = QuestMeasures::Counter(quest->QuestType, record);
        if (counter && !record.QuestProgressDic.Contains(quest->Id))
            record.QuestProgressDic[quest->Id] = *counter;
    }
}

void QuestManager::InitAfter() {
    for (int i = 0; i < std::ssize(_questDataList); ++i) {
        QuestData& quest = *_questDataList[i];
        // With three quests and an index of 1, the first becomes Finished, the second Running and
        // the third Unlock. Under kAllCollected all three are Finished.
        if (i < _runningQuestIndex) {
            quest.CurrentProgressType = QuestProgressType::Finished;
            quest.CurrnetProgress = static_cast<float>(quest.QuestInfo().DetailAmount);
        } else {
            quest.CurrentProgressType =
                i == _runningQuestIndex ? QuestProgressType::Running : QuestProgressType::Unlock;
            // Comes after the state is set, because UpdateProgress moves only a Running quest on
            // to WaitForGain.
            quest.UpdateProgress();
        }
    }
    Messages::OnQuestComplete.Broadcast();
}

// Where the player stands.

QuestRecordData& QuestManager::GetQuestRecordData() {
    return GetLevelQuestRecordData(CurrentLevelId());
}

const QuestManager::QuestList* QuestManager::GetQuestInfo(int level, int groupID) const {
    const auto* groups = _questDataIDDicByGroup.Find(level);
    return groups ? groups->Find(groupID) : nullptr;
}

const QuestManager::QuestList* QuestManager::CurrentQuestInfo() {
    return GetQuestInfo(CurrentLevelId(), GetQuestRecordData().CurrentGroupLevel);
}

const PrisonQuestGroupInfo& QuestManager::CurrentGroupInfo() {
    return TableManager::TbQuestGroup().GetById(GetQuestRecordData().CurrentGroupLevel);
}

std::shared_ptr<QuestData> QuestManager::CurrentQuest() const {
    return _runningQuestIndex < std::ssize(_questDataList) ? _questDataList[_runningQuestIndex] : nullptr;
}

bool QuestManager::IsGroupCollectable() {
    const QuestRecordData& record = GetQuestRecordData();
    if (record.CurrentQuestID != kNoQuest || record.IsGroupRewardGained)
        return false;
    // A prison without quests keeps the default group id, which is another prison's.
    const PrisonQuestGroupInfo* group = TableManager::TbQuestGroup().GetOrDefault(record.CurrentGroupLevel);
    return group && group->Level == CurrentLevelId();
}

// Progress.

float QuestManager::GetProgress(const QuestData& questData) {
    return QuestMeasures::Progress(questData.QuestInfo(), Instance()->GetQuestRecordData());
}

void QuestManager::UpdateQuestData(QuestType questType) {
    const std::shared_ptr<QuestData> quest = CurrentQuest();
    // Quests of other types or in other states are turned away, so one that already waits for its
    // reward does not show the toast again on the next event.
    if (!quest || quest->CurrentProgressType != QuestProgressType::Running || quest->QuestInfo().QuestType != questType)
        return;
    quest->UpdateProgress();
    if (quest->CurrentProgressType == QuestProgressType::WaitForGain) {
        if (const auto toast = UIManager::Instance()->OpenPage<QuestFinishPanel>(UIPageID::QuestFinishPanel))
            toast->SetData(quest->QuestDescription());
        ReportQuest(quest->QuestID, "completed");
    }
    Messages::OnQuestComplete.Broadcast();
}

void QuestManager::UpdateAllQuestData() {
    // Relies on the order of the enumeration: Unlock and Running pass, WaitForGain and Finished do
    // not. A running quest that turns out to be done changes state here without a toast or a
    // report.
    for (const std::shared_ptr<QuestData>& quest : _questDataList)
        if (quest->CurrentProgressType <= QuestProgressType::Running)
            quest->UpdateProgress();
}

void QuestManager::AddCurrentLevelTortureInstrumentCount() {
    ++GetQuestRecordData().TortureInstrumentCount;
    UpdateQuestData(QuestType::UseTortureInstrument);
}

// Collecting.

void QuestManager::CompleteQuest(int questID) {
    const std::shared_ptr<QuestData> quest = CurrentQuest();
    // Turns away a second tap on a quest already collected. The quest's state is not tested, which
    // CompleteAllCurrentQuest depends on to collect unfinished ones.
    if (!quest || quest->QuestID != questID)
        return;
    const ScopedTransaction transaction(ETransactionName::Quest);
    const PrisonQuestInfo& info = quest->QuestInfo();
    GetReward(info.RewardType, info.RewardAmount);
    if (CountsTowardsOffers(info.Group))
        ++_questOffer.count;
    ReportQuest(questID, "rewarded");
    quest->CurrentProgressType = QuestProgressType::Finished;
    quest->IsRecentlyFinish = true;

    StartNextQuest();
    _hasGainQuestRewardOnce = true;
    Messages::OnQuestComplete.Broadcast();
}

void QuestManager::StartNextQuest() {
    QuestRecordData& record = GetQuestRecordData();
    // With three quests, collecting the last moves the index from 2 to 3, CurrentQuest gives null,
    // and the index is then set to kAllCollected, the value that AllQuestComplete looks for.
    ++_runningQuestIndex;
    const std::shared_ptr<QuestData> next = CurrentQuest();
    if (!next) {
        record.CurrentQuestID = kNoQuest;
        _runningQuestIndex = kAllCollected;
        ReportGroup(record.CurrentGroupLevel, "completed");
        return;
    }
    record.CurrentQuestID = next->QuestID;
    ReportQuest(next->QuestID, "unlock");
    next->CurrentProgressType = QuestProgressType::Running;
    // The next quest may already be fulfilled. Measuring it at once makes it WaitForGain, which
    // lets CompleteQuestMainPage collect it in the same run.
    next->UpdateProgress();
}

void QuestManager::CompleteQuestGroup() {
    const ScopedTransaction transaction(ETransactionName::Quest);
    const PrisonQuestGroupInfo& group = CurrentGroupInfo();
    GetReward(group.RewardType, group.RewardAmount);
    ReportGroup(group.Id, "rewarded");
    if (CountsTowardsOffers(group.Id))
        ++_groupOffer.count;

    // Priorities must run without gaps: from 2 the search is for 3, and a missing 3 ends the chain
    // even if there is a 4.
    if (const PrisonQuestGroupInfo* next = FindGroup(group.Level, group.Priority + 1))
        StartGroup(*next);
    else
        GetQuestRecordData().IsGroupRewardGained = true;
    Messages::OnQuestComplete.Broadcast();
}

void QuestManager::StartGroup(const PrisonQuestGroupInfo& group) {
    QuestRecordData& record = GetQuestRecordData();
    // Written first because CurrentQuestInfo and InitQuestData look the group up through the
    // record. The index is likewise set before InitAfter derives the states from it.
    record.CurrentGroupLevel = group.Id;
    const QuestList* quests = CurrentQuestInfo();
    // A list comes into being when its first quest is inserted, so front has an element. A group
    // without quests gets kNoQuest, and its reward can be collected at once.
    record.CurrentQuestID = quests ? quests->front()->Id : kNoQuest;
    _runningQuestIndex = 0;
    InitQuestData();
    InitAfter();
    ReportGroup(group.Id, "unlock");
    if (quests)
        ReportQuest(record.CurrentQuestID, "unlock");
}

QuestHarvest QuestManager::CompleteQuestMainPage() {
    QuestHarvest harvest;
    // Each pass either collects and moves on, or stops. Two finished quests that end a group take
    // three passes, the third for the group's reward, and the loop then carries on into the next
    // group.
    while (!GetQuestRecordData().IsGroupRewardGained) {
        const std::shared_ptr<QuestData> quest = CurrentQuest();
        if (quest && quest->CurrentProgressType == QuestProgressType::WaitForGain) {
            Tally(harvest, quest->QuestInfo().RewardType, quest->QuestInfo().RewardAmount);
            CompleteQuest(quest->QuestID);
        } else if (IsGroupCollectable()) {
            const PrisonQuestGroupInfo& group = CurrentGroupInfo();
            Tally(harvest, group.RewardType, group.RewardAmount);
            harvest.GroupId = group.Id;
            CompleteQuestGroup();
        } else {
            break;
        }
    }
    return harvest;
}

void QuestManager::CompleteAllCurrentQuest() {
    // Ends because each CompleteQuest advances the index until CurrentQuest is null.
    while (const std::shared_ptr<QuestData> quest = CurrentQuest())
        CompleteQuest(quest->QuestID);
}

void QuestManager::GetReward(RewardType rewardType, int amount) {
    if (rewardType == RewardType::Cash) {
        AccountManager::Instance()->AddCurrLevelCash(amount);
        AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "coin", "Task_AddCash", amount);
    } else if (rewardType == RewardType::Gem) {
        AccountManager::Instance()->AddGem(amount);
        AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "yuanbao", "Task_AddGem", amount);
    }
}

// The pace of the video offers.

void QuestManager::OfferPace::Restart(bool wasTaken, int least, int most) {
    count = 0;
    // With bounds of 4 and 6, declining takes the target from 4 to 5, then to 6, where it stays;
    // taking an offer brings it back to 4.
    target = wasTaken ? least : std::min(target + 1, most);
}

bool QuestManager::IsGroupOfferDue(int groupId) const {
    return CountsTowardsOffers(groupId) && _groupOffer.IsDue();
}

void QuestManager::QuestVideoPanelClose(bool isWatchVideo) {
    const QuestConfig& config = QuestConfig::Instance();
    _questOffer.Restart(isWatchVideo, config.QuestAdMinCount, config.QuestAdMaxCount);
}

void QuestManager::QuestGroupVideoPanelClose(bool isWatchVideo) {
    const QuestConfig& config = QuestConfig::Instance();
    _groupOffer.Restart(isWatchVideo, config.QuestGroupAdMinCount, config.QuestGroupAdMaxCount);
}

} // namespace Gaolwick
