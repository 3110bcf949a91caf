/*
 * Hosts the official-business mini-games and keeps their events, rounds and chips between the save
 * record and the running game. A game is entered, left or restarted by a routine that starts one
 * frame after the request and swaps the level behind a black screen. State guards this: entering
 * needs Activation, Processing lasts until ExitGame has finished, and CompleteEvent spans the time
 * between the reward page and OnGetReward. Init has to run before methods that read Config, and
 * Load before Activation, because Load empties the list of events that Activation fills up.
 */
#include "game/features/official_business/official_business_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_config.h"
#include "game/features/official_business/official_business_game_level.h"
#include "game/features/official_business/pages/official_business_level_page.h"
#include "game/features/official_business/pages/official_event_reward_page.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/root/game_manager.h"
#include "game/ui/main/fly_item_manager.h"

#include <stdexcept>

namespace Gaolwick {

using namespace Engine;

namespace {

// Used for the black screen and for stopping the music alike, so both take the same time.
constexpr float kCoverSeconds = 0.6f;
constexpr float kUncoverSeconds = 0.4f;

Ref<OfficialBusinesLevelPage> LevelPage() {
    return UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
}

template <class Row>
const Row* RandomRow(const std::vector<Row>& rows) {
    // Null for an empty table, which leaves the caller's level id at 0.
    return rows.empty() ? nullptr : &rows[Random::Range(0, static_cast<int>(rows.size()))];
}

} // namespace

REGISTER_COMPONENT(OfficialBusinessManager);

// The level page carries the black screen, so CloseAll must spare it or the change of screens
// would be seen.
const std::vector<UIPageID> OfficialBusinessManager::ignoreList{UIPageID::OfficialBusinesLevelPage};

// Replaces what the manager held with the saved values. State goes to Activation whatever was
// going on at the time of saving, so a game that was being played is not resumed.
void OfficialBusinessManager::Load(const GameRecord& record) {
    const OfficialBusinessRecord& saved = record.OfficialBusiness;
    State = OfficialBusinesState::Activation;
    _eventTriggerCD = saved.EventTriggerCD;
    IsB_Round = saved.IsB_Round;
    Chips = saved.Chips;

    CurrentEvents.clear();
    for (const OfficialEventRecordState& entry : saved.EventStates) {
        // For a priority event the event and level ids come from today's table row, not from the
        // save; only the remaining timeout is the saved one. An id that has left the table is
        // logged and dropped.
        if (entry.PriorityOfficialEventId) {
            const int id = *entry.PriorityOfficialEventId;
            if (const PriorityOfficialEvent* row = TableManager::TbPriorityOfficialEvent().GetOrDefault(id))
                CurrentEvents.push_back(
                    OfficialEventState::New(id, row->OfficialEventId, row->OfficialEventLevelId, entry.EventTimeout));
            else
                Log::Warning(Format("存档中的[当前公务事件]有无效的[公务关卡总表ID]:{0}", id));
            // Keeps a priority entry from being added a second time as an ordinary one below.
            continue;
        }
        auto event = OfficialEventState::New(std::nullopt, entry.OfficialEventId, entry.OfficialEventLevelId,
                                             entry.EventTimeout);
        if (event->IsValid)
            CurrentEvents.push_back(std::move(event));
        else
            Log::Warning(Format("存档中的[当前公务事件]有无效的事件 OfficialEventId:{0} OfficialEventLevelId:{1}",
                                entry.OfficialEventId, entry.OfficialEventLevelId));
    }

    FinishedPriorityOfficialEventIds = {saved.FinishedPriorityOfficialEventIds.begin(),
                                        saved.FinishedPriorityOfficialEventIds.end()};
    // Derived from the table and not saved. With rows 1, 2 and 3 and 2 finished, it holds 1 and 3,
    // so rows new to the table turn up here by themselves.
    UnfinishedPriorityOfficialEventIds.clear();
    for (const PriorityOfficialEvent& row : TableManager::TbPriorityOfficialEvent().DataList())
        if (!FinishedPriorityOfficialEventIds.contains(row.Id))
            UnfinishedPriorityOfficialEventIds.push_back(row.Id);

    // Keeps the saved order and leaves out ids that the event table no longer has.
    const auto refill = [](std::vector<int>& round, const std::vector<int>& savedIds, std::string_view name) {
        round.clear();
        for (const int id : savedIds) {
            if (TableManager::TbOfficialEvent().GetOrDefault(id))
                round.push_back(id);
            else
                Log::Warning(Format("存档中的[{0}轮公务事件]有无效的[公务事件总表ID]:{1}", name, id));
        }
    };
    refill(A_RoundOfficialEventIds, saved.A_RoundOfficialEventIds, "A");
    refill(B_RoundOfficialEventIds, saved.B_RoundOfficialEventIds, "B");
    // An event found in neither round joins the one in progress. With events 1 to 4, A holding 1
    // and 2, B holding 3 and IsB_Round false, event 4 goes to A. This also fills the first round
    // of an empty save.
    for (const OfficialEvent& row : TableManager::TbOfficialEvent().DataList())
        if (std::ranges::count(A_RoundOfficialEventIds, row.Id) == 0 &&
            std::ranges::count(B_RoundOfficialEventIds, row.Id) == 0)
            (saved.IsB_Round ? B_RoundOfficialEventIds : A_RoundOfficialEventIds).push_back(row.Id);

    // Sent last, so that listeners find the lists complete.
    Messages::OnOfficialBusinessLoadRecordComplete.Broadcast();
}

// Adds the priority events that are neither finished nor already current, so a second call adds no
// duplicates. The timeout is the full one from Config, unlike the saved one that Load restores.
void OfficialBusinessManager::Activation() {
    for (const PriorityOfficialEvent& row : TableManager::TbPriorityOfficialEvent().DataList()) {
        if (FinishedPriorityOfficialEventIds.contains(row.Id) ||
            std::ranges::any_of(CurrentEvents,
                                [&](const auto& event) { return event->PriorityOfficialEventId == row.Id; }))
            continue;
        auto event =
            OfficialEventState::New(row.Id, row.OfficialEventId, row.OfficialEventLevelId, Config.EventTimeout);
        if (event->IsValid)
            CurrentEvents.push_back(std::move(event));
    }
}

void OfficialBusinessManager::Init() {
    // A copy: later changes to the section do not reach this manager until Init runs again.
    Config = OfficialBusinessSection::Instance().OfficialBusiness;
}

// The counterpart of Load. An event whose game is still being played stays in CurrentEvents until
// it is completed or failed, so it is saved as open.
void OfficialBusinessManager::Save(GameRecord& record) const {
    OfficialBusinessRecord& saved = record.OfficialBusiness;
    saved.Version = OfficialBusinessRecordVersion::InitialVersion;
    saved.EventTriggerCD = _eventTriggerCD;
    saved.IsActivation = IsActivation();
    saved.EventStates.clear();
    // The values are given by position, so their order has to follow that of the record's members.
    for (const auto& event : CurrentEvents)
        saved.EventStates.push_back(
            {event->PriorityOfficialEventId, event->OfficialEventId, event->OfficialEventLevelId, event->EventTimeout});
    saved.FinishedPriorityOfficialEventIds = {FinishedPriorityOfficialEventIds.begin(),
                                              FinishedPriorityOfficialEventIds.end()};
    saved.A_RoundOfficialEventIds = A_RoundOfficialEventIds;
    saved.B_RoundOfficialEventIds = B_RoundOfficialEventIds;
    saved.IsB_Round = IsB_Round;
    saved.Chips = Chips;
}

bool OfficialBusinessManager::IsAiSimulationPause() const {
    // Depends on the order of the enum: a state declared before Processing counts as no game
    // running. Moving or inserting states changes the answer.
    if (State < OfficialBusinesState::Processing)
        return false;
    const Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    return prisoners && prisoners->IsRebellion();
}

// Builds an event outside the rounds: it has no priority id and is not put into CurrentEvents. The
// event id is fixed by type, while the level is drawn from that type's own table. SpotIt, for
// example, gives event 2 with a random row of the SpotIt levels.
std::shared_ptr<OfficialEventState> OfficialBusinessManager::GetRandomEvent(OfficialEventType eventType) const {
    int levelId = 0;
    int eventId = 0;
    switch (eventType) {
    case OfficialEventType::WhackMole:
        eventId = 1;
        if (const auto* row = RandomRow(TableManager::TbWhackMoleLevel().DataList()))
            levelId = row->Id;
        break;
    case OfficialEventType::SpotIt:
        eventId = 2;
        if (const auto* row = RandomRow(TableManager::TbSpotItLevel().DataList()))
            levelId = row->Id;
        break;
    case OfficialEventType::PlayCards:
        eventId = 3;
        if (const auto* row = RandomRow(TableManager::TbPlayCardsLevel().DataList()))
            levelId = row->Id;
        break;
    default:
        throw std::out_of_range(Format("There is no official event of type {0}", static_cast<int>(eventType)));
    }
    return OfficialEventState::New(std::nullopt, eventId, levelId, Config.EventTimeout);
}

bool OfficialBusinessManager::EnterRandomGame(OfficialEventType eventType) {
    // The event is built before the state is tested, so an unknown type throws even while a game
    // is running.
    auto event = GetRandomEvent(eventType);
    if (!event->IsValid || State != OfficialBusinesState::Activation)
        return false;
    StartEnterGame(std::move(event));
    // True means that entry was requested. EnterGame runs a frame later and tests the state again,
    // so of two requests in one frame only one gets through.
    return true;
}

// The frame in between lets the caller finish first. It may be a routine of the very level that
// the awaited routine destroys.
Routine OfficialBusinessManager::Deferred(Routine routine) {
    co_await NextFrame();
    co_await std::move(routine);
}

void OfficialBusinessManager::StartEnterGame(std::shared_ptr<OfficialEventState> targetEvent) {
    Start(Deferred(EnterGame(std::move(targetEvent))));
}

void OfficialBusinessManager::StartExitGame() {
    // Started on the manager and not on the level, since the level is destroyed halfway through.
    Start(Deferred(ExitGame()));
}

void OfficialBusinessManager::StartRestartGame() {
    Start(Deferred(RestartGame()));
}

Routine OfficialBusinessManager::EnterGame(std::shared_ptr<OfficialEventState> targetEvent) {
    if (State != OfficialBusinesState::Activation || !targetEvent || !targetEvent->IsValid)
        co_return;
    // Lifts a pause left on the group, which would otherwise hold the new level's routines as
    // well.
    SetPauseGameLevel(false);
    _currentProcesssEvent = targetEvent;
    // Set before the first wait, so a second request that arrives during the fade is turned away
    // above.
    State = OfficialBusinesState::Processing;
    _levelAssetOperation = Template(targetEvent->GetLevelPrefabPath());
    // Saved before it is stopped, because ExitGame plays this music again.
    AudioManager::SaveCurrentMusic();
    AudioManager::StopCurrentMusic(kCoverSeconds);
    const auto page = UIManager::Instance()->OpenPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
    if (!page)
        throw Error("The official-business level page cannot be opened");
    // What the game's screen shows is painted while the cover comes down, not in the frame that first shows it.
    page->PrepareLevelUI(*targetEvent);
    co_await page->BlackScreenFadeIn(kCoverSeconds);

    UIManager::Instance()->CloseAll(ignoreList);
    page->SetShowLevelUI(true);
    // Loading waits until the screen is black, so a long frame is not seen.
    _levelAssetOperation.Preload();
    co_await NextFrame();

    const Ref<OfficialBusinessGameLevel> level = CreateLevel();
    co_await NextFrame();
    // The level may have been destroyed during the wait; the Ref tells.
    if (!level)
        co_return;
    level->InitLevel(targetEvent->OfficialEventLevelId);
    co_await page->BlackScreenFadeOut(kUncoverSeconds);
    // The game starts only once the screen is clear, so no playing time passes behind the cover.
    // The level is tested again because the fade took several frames.
    if (level)
        level->StartCoroutine(level->StartGame());
}

// Shared by EnterGame and RestartGame. It needs the level's template and the current event to be
// set, and leaves InitLevel to the caller, who must call it after TargetEventState is filled in
// here.
Ref<OfficialBusinessGameLevel> OfficialBusinessManager::CreateLevel() {
    const Ref<SceneObject> object = Instantiate(_levelAssetOperation, &Object());
    object->SetPosition(Config.LevelInstancePosition);
    object->SetRotation(Quat(1, 0, 0, 0));
    _currentGameLevel = object->GetComponent<OfficialBusinessGameLevel>();
    if (!_currentGameLevel)
        throw Error(Format("\"{0}\" is not a mini-game level", _levelAssetOperation.Address()));
    CameraManager::Instance()->SetMiniGameCamera(_currentGameLevel->Camera, true);
    _currentGameLevel->TargetEventState = _currentProcesssEvent;
    return _currentGameLevel;
}

// Destroys at once, so that a restart does not have the old and the new level side by side.
// Without a level only the camera is updated.
void OfficialBusinessManager::DestroyLevel() {
    if (_currentGameLevel)
        _currentGameLevel->Object().DestroyNow();
    _currentGameLevel = nullptr;
    if (const Ref<CameraBrain> brain = CameraBrain::Current())
        brain->ManualUpdate();
}

// Undoes EnterGame behind the same cover. Without the level page the steps still run, only without
// the fades.
Routine OfficialBusinessManager::ExitGame() {
    const Ref<OfficialBusinesLevelPage> page = LevelPage();
    if (page)
        co_await page->BlackScreenFadeIn(kCoverSeconds);

    UIManager::Instance()->OpenPage(UIPageID::MainPage);
    UIManager::Instance()->OpenPage(UIPageID::MainInfoBarPage);
    DestroyLevel();
    _levelAssetOperation = {};
    if (page)
        page->SetShowLevelUI(false);
    AudioManager::PlaySavedMusic(kUncoverSeconds);
    if (page)
        co_await page->BlackScreenFadeOut(kUncoverSeconds);

    // The experience was already credited in OnGameLevelComplete; this is only its flight to the
    // bar. The update is broadcast through the callback given to the flight, and the amount is
    // cleared so that the next exit does not show it again.
    if (_addExpFlyItem > 0) {
        FlyItemManager::Instance()->FlyExpScreenPoint(GainExpEffectType::Strong, Screen::Size() * 0.5f, _addExpFlyItem,
                                                      {this, [] { Messages::OnExpUpdate.Broadcast(); }});
        _addExpFlyItem = 0;
    }
    UIManager::Instance()->ClosePage(UIPageID::OfficialBusinesLevelPage);
    GameManager::Instance()->RunAutoPopQueue();
    _currentProcesssEvent = nullptr;
    // Set after the last wait, so no new game can be entered while this one is still fading out.
    State = OfficialBusinesState::Activation;
    PrisonEventManager::Instance()->EndEvent(true);
}

// State, the current event and the loaded template are kept, so the same level is simply built
// again. The music is left as it is.
Routine OfficialBusinessManager::RestartGame() {
    const Ref<OfficialBusinesLevelPage> page = LevelPage();
    if (page)
        co_await page->BlackScreenFadeIn(kCoverSeconds);
    DestroyLevel();
    const Ref<OfficialBusinessGameLevel> level = CreateLevel();
    co_await NextFrame();
    // The event is needed for the level id, so without it the new level is not prepared.
    if (!level || !_currentProcesssEvent)
        co_return;
    level->InitLevel(_currentProcesssEvent->OfficialEventLevelId);
    if (page)
        co_await page->BlackScreenFadeOut(kUncoverSeconds);
    if (level)
        level->StartCoroutine(level->StartGame());
}

// Pausing takes two steps: the group stops the level's routines, and SetPause lets the level stop
// what runs outside them.
void OfficialBusinessManager::SetPauseGameLevel(bool isPause) {
    if (isPause)
        CoroutineControl::AddBatchPaused(CoroutinePausedType::OfficialBusiness);
    else
        CoroutineControl::RemoveBatchPaused(CoroutinePausedType::OfficialBusiness);
    if (_currentGameLevel)
        _currentGameLevel->SetPause(isPause);
}

void OfficialBusinessManager::OnGameLevelComplete(float rewardExp, float rewardChip) {
    {
        // The block ends the transaction before the flight amount is noted, so experience, chips
        // and the finished event belong to one transaction.
        ScopedTransaction transaction(ETransactionName::OfficialBusinesLevelComplete);
        AccountManager::Instance()->AddExp(TruncateToInt(rewardExp));
        AddChips(rewardChip);
        OnEventComplete(_currentProcesssEvent);
    }
    // The same truncation as for the account, so 12.9 credits 12 and 12 fly. Chips keep their
    // fraction.
    _addExpFlyItem = TruncateToInt(rewardExp);
}

// A failed priority event is not marked as finished, so the next Activation brings it back.
void OfficialBusinessManager::OnEventFail(std::shared_ptr<OfficialEventState> officialEventState) {
    std::erase(CurrentEvents, officialEventState);
    Messages::OnOfficialBusinessEventRemove.Broadcast(officialEventState);
}

void OfficialBusinessManager::OnEventComplete(std::shared_ptr<OfficialEventState> officialEventState) {
    if (!officialEventState)
        return;
    // Compares pointers, not ids. An event from GetRandomEvent is not in the list, and then
    // nothing is removed.
    std::erase(CurrentEvents, officialEventState);
    if (const std::optional<int> priorityId = officialEventState->PriorityOfficialEventId) {
        FinishedPriorityOfficialEventIds.insert(*priorityId);
        // Both id collections change together, which keeps each priority id in just one of them.
        std::erase(UnfinishedPriorityOfficialEventIds, *priorityId);
    }
    Messages::OnOfficialBusinessEventComplete.Broadcast(officialEventState);
}

// Takes negative amounts too and stops at zero: 3 chips and a change of -5 leave 0.
void OfficialBusinessManager::AddChips(double chips) {
    double total = Chips + chips;
    if (total <= 0)
        total = 0;
    // The change is measured after the stop at zero. One of 0.05 or less is neither stored nor
    // announced, so spending with no chips left sends no message.
    if (std::abs(total - Chips) <= 0.05)
        return;
    Chips = total;
    Messages::OnOfficialBusinessChipChange.Broadcast(Chips);
}

// Only prepares the reward: the base amounts and the event are kept until OnGetReward pays them.
void OfficialBusinessManager::CompleteEvent(std::shared_ptr<OfficialEventState> eventState) {
    _baseRewardExp = eventState->GetBaseReward(OfficialEventRewardType::Exp);
    _baseRewardChip = eventState->GetBaseReward(OfficialEventRewardType::Chip);
    // The pointer is moved away here, so the rewards have to be read from the event before this
    // line.
    _completeEventTarget = std::move(eventState);
    if (const auto page = UIManager::Instance()->OpenPage<OfficialEventRewardPage>(UIPageID::OfficialEventRewardPage))
        page->Init(1, TruncateToInt(_baseRewardExp), TruncateToInt(_baseRewardChip));
    State = OfficialBusinesState::CompleteEvent;
}

void OfficialBusinessManager::OnGetReward(bool isAd) {
    const float multiple = isAd ? static_cast<float>(Config.AdRewardMultiple) : 1;
    // Multiplied first and truncated when paid: a base of 10.5 with a multiple of 3 gives 31,
    // where truncating first would give 30.
    const float exp = _baseRewardExp * multiple;
    const float chips = _baseRewardChip * multiple;
    // Paying sets State back to Activation, so a second call for the same event ends here and does
    // not pay twice.
    if (State != OfficialBusinesState::CompleteEvent)
        throw std::out_of_range("A reward was taken while no official event was being completed");
    {
        ScopedTransaction transaction(ETransactionName::CompleteOfficialEvent);
        OnEventComplete(_completeEventTarget);
        AccountManager::Instance()->AddExp(TruncateToInt(exp));
        AddChips(chips);
    }
    _completeEventTarget = nullptr;
    State = OfficialBusinesState::Activation;
}

} // namespace Gaolwick
