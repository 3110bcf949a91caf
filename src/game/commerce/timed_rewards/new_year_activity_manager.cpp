/*
 * Runs the New Year event: quests earn charms, and a full set of charms or a video pays for a spin
 * of the reward slot. Game messages raise the progress of the open quests, CompleteQuest turns a
 * finished one into a charm and draws its successor, and RunSlot spends the charms and hands out a
 * prize. Quests and prizes are both drawn without repeats until their table is used up, tracked by
 * a saved list of drawn ids and a working list of remaining ones. Load must come before Init,
 * which decides whether the event is open and derives the remaining lists; most actions do nothing
 * while it is closed.
 */
#include "game/commerce/timed_rewards/new_year_activity_manager.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/commerce/commerce_chance.h"
#include "game/commerce/commerce_switches.h"
#include "game/commerce/timed_rewards/timed_reward_config.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/gacha_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/festival/cai_shen.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/commerce_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/level/economy/reward_utility.h"

#include <cmath>

namespace Gaolwick {

using namespace Engine;

namespace {

/// The firework effects of the prison, which go off every game hour.
struct Fireworks {
    // Collected on entering a level and played by the hour listener. An entry can become null when
    // its scene object goes, so it is tested before use.
    std::vector<Ref<ParticleSystem>> systems;
};

// Removes the first match only, which is enough as the lists hold each id once. A value that is
// not there changes nothing.
void Drop(std::vector<int>& list, int value) {
    if (const auto found = std::ranges::find(list, value); found != list.end())
        list.erase(found);
}

} // namespace

std::string NewYearQuestModel::DescriptionIDT() const {
    // A quest whose row has left the table has no text; both description methods then give an
    // empty string.
    if (!Info)
        return {};
    switch (Info->QuestType) {
    case NewYearQuestType::UpdateFacility:
        return "NewYearQuestDes1";
    case NewYearQuestType::ReleasePrisoner:
        return "NewYearQuestDes2";
    case NewYearQuestType::CompleteTrial:
        return "NewYearQuestDes3";
    case NewYearQuestType::UsePenaly:
        return "NewYearQuestDes4";
    case NewYearQuestType::CompleteDispatch:
        return "NewYearQuestDes5";
    }
    return {};
}

std::string NewYearQuestModel::Description() const {
    return Info ? Loc::GetModelText(DescriptionIDT(), Info->QuestValue) : std::string();
}

void NewYearActivityManager::SetDefaultData() {
    _saved = {};
    // The charm list is given its full length at once, because it is indexed by charm and
    // IsFuEnough would be true for an empty list.
    _saved.fuAmount.assign(kCharms, 0);
    _loaded = {};
    _quests.clear();
}

void NewYearActivityManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    // The record's part is kept as it was read, beside the working copy that is adjusted below.
    // Save writes this untouched copy back when the event is closed.
    _loaded = static_cast<const FestivalPart&>(record);
    _saved = _loaded;
    // Five charms, whatever the record holds; counts beyond the fifth are dropped.
    _saved.fuAmount.assign(kCharms, 0);
    for (int i = 0; i < kCharms && i < static_cast<int>(_loaded.fuAmount.size()); ++i)
        _saved.fuAmount[i] = _loaded.fuAmount[i];
    // Models pair each saved record with its table row. From here on progress is counted in the
    // models, not in questRecordList.
    _quests.clear();
    for (const NewYearQuestRecord& quest : _saved.questRecordList)
        BuildModel(quest);
}

void NewYearActivityManager::Save(GameRecord& record) const {
    // While the event is closed the saved part goes back exactly as loaded, so a session outside
    // the event changes none of its progress.
    if (!_isActivityEnable)
        return void(static_cast<FestivalPart&>(record) = _loaded);
    FestivalPart saved = _saved;
    // The list from loading is out of date once quests advance or are replaced, so it is rebuilt
    // from the models.
    saved.questRecordList.clear();
    for (const NewYearQuestModel& quest : _quests)
        saved.questRecordList.push_back(quest.Record);
    static_cast<FestivalPart&>(record) = saved;
}

// A quest that the table no longer has keeps its record, and can never be done.
void NewYearActivityManager::BuildModel(const NewYearQuestRecord& record) {
    _quests.push_back({record, TableManager::TbNewYearSlotQuest().GetOrDefault(record.ID)});
}

void NewYearActivityManager::Init() {
    const TimedRewardConfig& config = TimedRewardConfig::Instance();
    // The forced switch opens the event whatever the dates say. When it is closed nothing below
    // runs, and no listeners are added.
    _isActivityEnable = CommerceSwitches::Get().isActivityForcedOpen ||
                        config.IsActivityOpen(config.NewYearStartTime, config.NewYearEndTime);
    if (!_isActivityEnable)
        return;
    // What remains is not saved but derived: the table's ids less those already drawn. With ids 1
    // to 4 and 2 and 3 drawn, 1 and 4 remain. Rows added to the table later join the current round
    // by themselves.
    _questRemains.clear();
    for (const NewYearSlotQuestInfo& row : TableManager::TbNewYearSlotQuest().DataList())
        if (std::ranges::count(_saved.questPassed, row.Id) == 0)
            _questRemains.push_back(row.Id);
    _rewardRemains.clear();
    for (const NewYearSlotRewardInfo& row : TableManager::TbNewYearSlotRewarde().DataList())
        if (std::ranges::count(_saved.rewardPassed, row.Id) == 0)
            _rewardRemains.push_back(row.Id);
    // A record that has drawn every id of a table that has since changed begins a new round, rather than have
    // nothing left to draw.
    if (_questRemains.empty())
        NewQuestRound();
    if (_rewardRemains.empty())
        NewRewardRound();
    // Quests are dealt only when there are none, so loaded ones keep their place and progress.
    // This must follow the filling of the remaining ids, from which they are drawn.
    if (_quests.empty())
        for (int i = 0; i < kOpenQuests; ++i)
            GetNewQuest();
    // Init may run more than once, and a second set of listeners would count each event twice.
    if (_areListenersAdded)
        return;
    _areListenersAdded = true;
    SimGameTimer::Instance()->AddHourListener({this, &NewYearActivityManager::OnHourChanged});
    Messages::UpdatePrisonerReleaseFromPrison.AddListener(
        this, [this] { UpdateQuestProgress(NewYearQuestType::ReleasePrisoner); });
    Messages::OnItemUpgrade.AddListener(
        this, [this](Ref<ItemInstance>) { UpdateQuestProgress(NewYearQuestType::UpdateFacility); });
    Messages::OnTrialCaseClose.AddListener(this, [this] { UpdateQuestProgress(NewYearQuestType::CompleteTrial); });
    Messages::Dispatch_Complete.AddListener(this,
                                            [this](int) { UpdateQuestProgress(NewYearQuestType::CompleteDispatch); });
}

bool NewYearActivityManager::IsMainPageBtnShowed() const {
    return _isActivityEnable && Progress::HasSeenRelease();
}

bool NewYearActivityManager::IsShowRedPoint() const {
    // The red point stands for a finished quest waiting to be collected.
    return std::ranges::any_of(_quests, &NewYearQuestModel::IsComplete);
}

int NewYearActivityManager::AdRemain() const {
    // The day's limit less the spins already used: a limit of 5 with 2 used leaves 3.
    return TimedRewardConfig::Instance().NewYearSlotAdMaxPerDay - _saved.adSlotToday;
}

bool NewYearActivityManager::IsFuEnough() const {
    // A spin costs one of each charm, so a surplus of one does not make up for a lack of another:
    // counts 3, 1, 1, 1, 0 are not enough.
    return std::ranges::all_of(_saved.fuAmount, [](int count) { return count > 0; });
}

int NewYearActivityManager::FuAmount(int index) const {
    // An index outside the list reads as 0, so callers need not check it.
    return index >= 0 && index < static_cast<int>(_saved.fuAmount.size()) ? _saved.fuAmount[index] : 0;
}

bool NewYearActivityManager::HasRewardGaind(int id) const {
    return std::ranges::count(_saved.rewardPassed, id) > 0;
}

// Draws an id that has not come up in this round and marks it as drawn. Dispatch quests are passed
// over until the player has seen dispatch, and stay marked until the next round. The loop ends at
// the first quest that can be given, so the table needs at least one of another kind.
int NewYearActivityManager::GetRandomId() {
    for (;;) {
        const int key = CommerceChance::Pick(_questRemains);
        _saved.questPassed.push_back(key);
        Drop(_questRemains, key);
        // The new round starts as soon as the last id is taken, so the list is never empty at the
        // next Pick. The id just drawn goes back in with the rest and may come up again at once.
        if (_questRemains.empty())
            NewQuestRound();
        const bool isDispatch =
            TableManager::TbNewYearSlotQuest().GetById(key).QuestType == NewYearQuestType::CompleteDispatch;
        if (!isDispatch || Progress::HasSeenDispatch())
            return key;
    }
}

// Both lists change together: the drawn ids are emptied and the table's ids all remain again.
void NewYearActivityManager::NewQuestRound() {
    _saved.questPassed.clear();
    _questRemains.clear();
    for (const NewYearSlotQuestInfo& row : TableManager::TbNewYearSlotQuest().DataList())
        _questRemains.push_back(row.Id);
}

void NewYearActivityManager::NewRewardRound() {
    _saved.rewardPassed.clear();
    _rewardRemains.clear();
    for (const NewYearSlotRewardInfo& row : TableManager::TbNewYearSlotRewarde().DataList())
        _rewardRemains.push_back(row.Id);
}

void NewYearActivityManager::GetNewQuest() {
    BuildModel({GetRandomId(), 0});
}

// Replaces the quest in place, so the other quests keep their indexes. The record and its row must
// change together, as the one's progress is measured against the other. The index is checked by
// the caller.
void NewYearActivityManager::Refresh(int index) {
    NewYearQuestModel& quest = _quests[index];
    quest.Record = {GetRandomId(), 0};
    quest.Info = &TableManager::TbNewYearSlotQuest().GetById(quest.Record.ID);
}

void NewYearActivityManager::UpdateQuestProgress(NewYearQuestType type) {
    if (!_isActivityEnable)
        return;
    bool isChanged = false;
    for (NewYearQuestModel& quest : _quests)
        if (!quest.IsComplete() && quest.Info && quest.Info->QuestType == type) {
            ++quest.Record.Progress;
            isChanged = true;
        }
    // Most events match no open quest, and then neither the transaction nor the messages are
    // needed.
    if (!isChanged)
        return;
    {
        ScopedTransaction transaction(ETransactionName::NewYear);
        Messages::NewYearQuestUpdate.Broadcast();
    }
    Messages::NewYearRedPoint.Broadcast();
}

void NewYearActivityManager::CompleteQuest(int index) {
    // A stale or repeated click ends here. IsComplete also guards the row used below, since a
    // quest without one can never be done.
    if (!_isActivityEnable || index < 0 || index >= static_cast<int>(_quests.size()) || !_quests[index].IsComplete())
        return;
    ScopedTransaction transaction(ETransactionName::NewYear);
    // The table numbers the charms from 1 and the list from 0, so Fu 3 raises entry 2. It is read
    // before Refresh, which replaces the quest's row with that of the next one.
    const int charm = _quests[index].Info->Fu - 1;
    ++_saved.fuAmount.at(charm);
    Refresh(index);
    Messages::NewYearQuestUpdate.Broadcast();
    Messages::NewYearQuestComplete.Broadcast(index, charm);
    Messages::NewYearRedPoint.Broadcast();
}

// Fixes the cash prizes by row id at the current allowance, so the amount shown and the amount
// paid are the same stored number.
void NewYearActivityManager::PriceBigCash() {
    for (const NewYearSlotRewardInfo& row : TableManager::TbNewYearSlotRewarde().DataList())
        if (row.RewardType == NewYearRewardType::Coin)
            _saved.bigCashRecord[row.Id] = RewardUtility::CalculateDefiniteAllowanceReward(row.RewardValue);
}

void NewYearActivityManager::RunSlot(bool isAd) {
    if (!_isActivityEnable)
        return;
    if (isAd) {
        ++_saved.adSlotToday;
    } else {
        // A paid spin takes one of each charm, and the check of all of them comes before any is
        // taken, so no count falls below zero. A video spin leaves the charms alone and adds to
        // the day's count.
        if (!IsFuEnough())
            return;
        for (int& count : _saved.fuAmount)
            --count;
    }
    ScopedTransaction transaction(ETransactionName::NewYear);
    // The prize is settled here and given at once; the message then carries the row and value for
    // the page to show.
    const int key = CommerceChance::Pick(_rewardRemains);
    _saved.rewardPassed.push_back(key);
    Drop(_rewardRemains, key);
    // The last prize of a round refills the list for the next draw, and the cash prizes are priced
    // anew for the new round.
    if (_rewardRemains.empty()) {
        NewRewardRound();
        PriceBigCash();
    }
    const NewYearSlotRewardInfo& row = TableManager::TbNewYearSlotRewarde().GetById(key);
    float value = row.RewardValue;
    if (row.RewardType == NewYearRewardType::Coin)
        value = static_cast<float>(GetBigCash(key));
    else if (row.RewardType == NewYearRewardType::HoldJailer)
        value = static_cast<float>(GachaManager::Instance()->Gacha(2).Id); // The draw adds one piece itself.
    GetReward(row.RewardType, value, 1);
    Messages::NewYearRunSlot.Broadcast(key, static_cast<int>(value));
}

void NewYearActivityManager::CheckBigCash() {
    if (!_isActivityEnable)
        return;
    // One cash row without a price is enough to price them all, and the search ends there. When
    // each has its price nothing is changed, so repeated calls keep the amounts.
    for (const NewYearSlotRewardInfo& row : TableManager::TbNewYearSlotRewarde().DataList())
        if (row.RewardType == NewYearRewardType::Coin && !_saved.bigCashRecord.Contains(row.Id)) {
            ScopedTransaction transaction(ETransactionName::NewYear);
            PriceBigCash();
            return;
        }
}

// What the value means depends on the type. For cash and gems it is the amount, scaled by multiply
// and rounded down: 150 at 1.5 gives 225. For instruments and jailers it is an id, and multiply is
// how many to add: 3001 with 2 adds two of instrument 3001.
void NewYearActivityManager::GetReward(NewYearRewardType type, float value, float multiply) {
    AccountManager& account = *AccountManager::Instance();
    switch (type) {
    case NewYearRewardType::Coin:
        account.AddCurrLevelCash(static_cast<std::int64_t>(std::floor(value * multiply)));
        break;
    case NewYearRewardType::Gem:
        account.AddGem(static_cast<std::int64_t>(std::floor(value * multiply)));
        break;
    case NewYearRewardType::Penalty:
        account.AddTortureInstrumentCount(static_cast<int>(value), static_cast<int>(std::floor(multiply)));
        break;
    case NewYearRewardType::HoldJailer:
        HoldJailerManager::Instance()->AddPieces(static_cast<int>(value), static_cast<int>(std::floor(multiply)));
        break;
    }
}

void NewYearActivityManager::AddRedEnvelope() {
    // At the configured maximum a further envelope is dropped; taking one away stops at 0 in the
    // same manner.
    _saved.redEnvelopeAmount = std::min(_saved.redEnvelopeAmount + 1, TimedRewardConfig::Instance().RedEnvelopeMax);
}

void NewYearActivityManager::MinusRedEnvelope() {
    _saved.redEnvelopeAmount = std::max(_saved.redEnvelopeAmount - 1, 0);
}

void NewYearActivityManager::OnEnterGameLevelPost() {
    // The fortune god and the festival's layer come with the prison while the event runs.
    if (_isActivityEnable)
        CaiShenManager::Place();
    // The layer is switched before the return below, so that a closed event also hides it. The
    // search includes inactive objects, as a hidden layer could not be found and shown again
    // otherwise.
    if (const Ref<SceneObject> layer = Scenes::FindObject("ChunJie", Search::IncludeInactive))
        layer->SetActive(_isActivityEnable);
    if (!_isActivityEnable)
        return;
    Fireworks& fireworks = RunState<Fireworks>();
    // The list is rebuilt for each level entered, so effects of the previous one are not played.
    fireworks.systems.clear();
    for (const Ref<SceneObject>& object : Scenes::FindTagged("FireWork", Search::IncludeInactive))
        if (const Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>())
            fireworks.systems.push_back(system);
}

void NewYearActivityManager::OnHourChanged() {
    for (const Ref<ParticleSystem>& system : RunState<Fireworks>().systems)
        if (system)
            system->Play();
}

void NewYearActivityManager::OnExitGameLevel() {
    // Only an open event places the fortune god, so only then is there one to remove.
    if (!_isActivityEnable)
        return;
    if (const Ref<CaiShenManager> caiShen = CaiShenManager::Current())
        caiShen->DestroyCaiShen();
}

// The daily reset gives back the video spins; charms, quests and drawn ids carry over to the next
// day.
void NewYearActivityManager::RefreshEveryDay() {
    _saved.adSlotToday = 0;
}

void NewYearActivityManager::AllFuAddOne_Debug() {
    if (!_isActivityEnable)
        return;
    for (int& count : _saved.fuAmount)
        ++count;
    Messages::NewYearPageRefresh.Broadcast();
}

void NewYearActivityManager::RefreshSlotReward_Debug() {
    if (!_isActivityEnable)
        return;
    // A new round and new cash prices go together, as when RunSlot draws the last prize.
    NewRewardRound();
    PriceBigCash();
    Messages::NewYearPageRefresh.Broadcast();
}

} // namespace Gaolwick
