// The New Year event. While it runs the player has three quests open; each pays one of five charms, and one charm of
// each kind spins an eight-sector wheel that pays a prize not yet won in the current round. A few spins a day can be
// bought with a video. Red envelopes, which the fortune god carries about the prison, pay a prize drawn by weight.
//
// This build keeps the event closed: `TimedRewardConfig::IsActivityOpen` answers false, so nothing of it runs or shows
// and its members of the record pass through a save untouched. The test driver can force it open.
#pragma once

#include "engine/core/message.h"
#include "engine/core/ordered_map.h"
#include "game/config/records/commerce_records.h"
#include "game/framework/save/commerce_records.h"
#include "game/framework/save/parts/festival_part.h"
#include "game/framework/singleton.h"

#include <memory>

namespace Gaolwick {

struct GameRecord;

namespace Messages {
inline constexpr Engine::Message<> NewYearQuestUpdate{"NewYearQuestUpdate"};
/// The quest's place, and the index of the charm that it paid.
inline constexpr Engine::Message<int, int> NewYearQuestComplete{"NewYearQuestComplete"};
/// The prize won, and its amount: cash, gems, or the instrument's id.
inline constexpr Engine::Message<int, int> NewYearRunSlot{"NewYearRunSlot"};
inline constexpr Engine::Message<> NewYearPageRefresh{"NewYearPageRefresh"};
} // namespace Messages

/// One open quest. It owns a copy of its record, which the manager writes back on a save.
struct NewYearQuestModel {
    NewYearQuestRecord Record;
    const NewYearSlotQuestInfo* Info = nullptr;

    int ID() const { return Record.ID; }
    bool IsComplete() const { return Info && Record.Progress >= Info->QuestValue; }
    std::string DescriptionIDT() const;
    std::string Description() const;
};

class NewYearActivityManager : public Singleton<NewYearActivityManager> {
public:
    static constexpr int kCharms = 5;
    static constexpr int kOpenQuests = 3;

    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;
    void Init();
    void OnEnterGameLevelPost();
    void OnExitGameLevel();
    /// On a new date.
    void RefreshEveryDay();

    bool IsActivityEnable() const { return _isActivityEnable; }
    bool IsMainPageBtnShowed() const;
    bool IsShowRedPoint() const;
    const std::vector<NewYearQuestModel>& QuestList() const { return _quests; }
    int AdRemain() const;
    bool IsAdEnough() const { return AdRemain() > 0; }
    bool IsFuEnough() const;
    int FuAmount(int index) const;
    bool HasRewardGaind(int id) const;
    int GetBigCash(int id) const { return _saved.bigCashRecord.GetOr(id, 0); }
    int RedEnvelopeAmount() const { return _saved.redEnvelopeAmount; }

    void UpdateQuestProgress(NewYearQuestType type);
    void CompleteQuest(int index);
    void RunSlot(bool isAd);
    void CheckBigCash();
    void GetReward(NewYearRewardType type, float value, float multiply);
    void AddRedEnvelope();
    void MinusRedEnvelope();

    void AllFuAddOne_Debug();
    void RefreshSlotReward_Debug();

private:
    void BuildModel(const NewYearQuestRecord& record);
    int GetRandomId();
    /// Every id can be drawn again.
    void NewQuestRound();
    void NewRewardRound();
    void GetNewQuest();
    void Refresh(int index);
    void PriceBigCash();
    void OnHourChanged();

    FestivalPart _saved;
    /// What was loaded, written back unchanged while the event is closed.
    FestivalPart _loaded;
    std::vector<NewYearQuestModel> _quests;
    std::vector<int> _questRemains;
    std::vector<int> _rewardRemains;
    bool _isActivityEnable = false;
    bool _areListenersAdded = false;
};

} // namespace Gaolwick
