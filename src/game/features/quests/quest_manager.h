// Each prison has a chain of quest groups, and the player works on one quest of one group at a time. This manager
// keeps every prison's place in its chain, measures the quests against the running prison, and pays their rewards.
//
// Whoever changes something that a quest can measure calls `UpdateQuestData`. Every change that a page must show is
// followed by `Messages::OnQuestComplete`. Paying a reward announces nothing: the caller lets it fly to the top bar.
#pragma once

#include "game/features/quests/quest_data.h"
#include "game/framework/save/quest_records.h"
#include "game/framework/singleton.h"

#include <limits>
#include <memory>

namespace Gaolwick {

struct GameRecord;

/// What one tap on the main page's quest button has collected.
struct QuestHarvest {
    int Cash = 0;
    int Gems = 0;
    int GroupId = 0; ///< Of the last group whose reward is among it, or 0.
};

class QuestManager : public Singleton<QuestManager> {
public:
    using QuestList = std::vector<const PrisonQuestInfo*>;
    using Quests = std::vector<std::shared_ptr<QuestData>>;

    /// The `RunningQuestIndex` of a group whose quests have all been collected.
    static constexpr int kAllCollected = std::numeric_limits<int>::max();

    void Init();
    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;
    /// Early in the entry into a prison: finds its place in its chain.
    void InitLevelQuestData();
    /// Later, when rooms, prisoners and staff are there: works out the state of each quest.
    void InitAfter();

    /// Made on first request. It stays where it is until the next `Load`.
    QuestRecordData& GetLevelQuestRecordData(int level) { return _questRecordDataDic[level]; }
    QuestRecordData& GetQuestRecordData();

    /// The quests of a group, in order; null when that prison has no such group.
    const QuestList* GetQuestInfo(int level, int groupID) const;
    const QuestList* CurrentQuestInfo();
    /// Throws when the table lacks the group, which can only be while `CurrentQuestInfo` is null.
    const PrisonQuestGroupInfo& CurrentGroupInfo();

    /// The quests of the current group.
    const Quests& QuestDataList() const { return _questDataList; }
    int RunningQuestIndex() const { return _runningQuestIndex; }
    /// Null when the group's quests have all been collected.
    std::shared_ptr<QuestData> CurrentQuest() const;
    bool AllQuestComplete() const { return _runningQuestIndex == kAllCollected; }
    /// Whether the current group's own reward waits to be collected.
    bool IsGroupCollectable();
    bool HasGainQuestRewardOnce() const { return _hasGainQuestRewardOnce; }

    static float GetProgress(const QuestData& questData);
    /// Something that quests of this type measure may have changed.
    void UpdateQuestData(QuestType questType);
    /// Measures every quest that has not reached its target, and announces nothing.
    void UpdateAllQuestData();
    /// A penalty has been carried out with an instrument. The caller's transaction saves it.
    void AddCurrentLevelTortureInstrumentCount();

    /// Collects the current quest. Any other id is ignored.
    void CompleteQuest(int questID);
    /// Collects the current group's reward and moves on. The caller asks `IsGroupCollectable` first.
    void CompleteQuestGroup();
    /// Collects everything that can be collected, across groups.
    QuestHarvest CompleteQuestMainPage();
    /// For the debug console: collects the rest of the group's quests, done or not.
    void CompleteAllCurrentQuest();
    static void GetReward(RewardType rewardType, int amount);

    // The pace of the video offers. An offer is due when its count has reached its target; declining raises the target.

    int QuestAdCount() const { return _questOffer.count; }
    int QuestAdTargetCount() const { return _questOffer.target; }
    int QUestGroupAdCount() const { return _groupOffer.count; }
    int QuestGroupAdTargetCount() const { return _groupOffer.target; }
    bool IsQuestOfferDue() const { return _questOffer.IsDue(); }
    /// After collecting the group with that id.
    bool IsGroupOfferDue(int groupId) const;
    void QuestVideoPanelClose(bool isWatchVideo);
    void QuestGroupVideoPanelClose(bool isWatchVideo);

private:
    struct OfferPace {
        int count = 0;
        int target = 0;

        bool IsDue() const { return count >= target; }
        void Restart(bool wasTaken, int least, int most);
    };

    void InitQuestDataIDDicByGroup();
    void InitSave(bool force);
    void StartFirstGroup();
    void RefreshRunningQuestIndex();
    void InitQuestData();
    void StartGroup(const PrisonQuestGroupInfo& group);
    void StartNextQuest();

    /// By prison, and then by group.
    Engine::OrderedMap<int, Engine::OrderedMap<int, QuestList>> _questDataIDDicByGroup;
    Engine::OrderedMap<int, QuestRecordData> _questRecordDataDic;
    Quests _questDataList;
    int _runningQuestIndex = 0;
    bool _hasGainQuestRewardOnce = false;
    bool _isInit = false;
    OfferPace _questOffer;
    /// Its target is not saved, so the first group of a run always brings an offer.
    OfferPace _groupOffer;
};

} // namespace Gaolwick
