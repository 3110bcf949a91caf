/*
 * Runs one prison event at a time from its choice to its end. OnUpdate works only while the
 * simulation does: without an event it rests and then looks for one to start, and with one it
 * counts down the delay and then the player's time. A start goes through StartEvent and ShowEvent,
 * and an ending through EndEvent, which resets the shared state before it calls anybody else. The
 * single timer _timeCount serves these phases in turn, so a new phase has to set it on entry.
 * Nothing starts before Init.
 */
#include "game/features/quests/events/prison_event_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/features/quests/events/event_rules.h"
#include "game/features/quests/events/prison_event_config.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/time/update_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/jailer/jailer_controller.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/jailer_manager.h"
#include "game/prison/level/economy/reward_utility.h"

#include <algorithm>

namespace Gaolwick {
namespace {

constexpr float kCheckSeconds = 3;
constexpr int kCourtReminderHour = 20;

bool IsEventGuideRunning() {
    return Progress::IsPrisonEventGuideRunning();
}

/// The penalty guide takes its time over a fight, which must not run out meanwhile.
bool IsPenaltyGuideRunning() {
    return Progress::IsPenaltyGuideRunning();
}

void Tell(std::string_view term) {
    Messages::OnMainPageInfo.Broadcast(
        std::make_shared<MainPageTextData>(Loc::GetText(term), MainPageTextData::kNoCooldown));
}

/// Of the last ordinary court case that gives any.
int NormalCaseExp() {
    int exp = 0;
    for (const TrialGeneralCaseData& trial : TableManager::TbTrialGeneralCase().DataList()) {
        const auto reward = std::ranges::find(trial.RewardList, TrialRewardType::Exp, &TrialReward::RewardType);
        if (reward != trial.RewardList.end())
            exp = reward->Amount;
    }
    return exp;
}

void FixCash(const PrisonEventChoiceInfo& choice, int& cache) {
    const auto cash = std::ranges::find(choice.Reward, PrisonEventRewardType::Cash, &PrisonEventReward::Type);
    // A choice without cash leaves the figure of an earlier event in the cache, so the cache means
    // something only for a choice that pays cash.
    if (cash != choice.Reward.end())
        cache = RewardUtility::CalculateAllowanceReward(cash->Value);
}

/// A prisoner cannot be released while an event is on him.
void RefreshRelease(const Engine::Ref<ActorController>& actor) {
    const Engine::Ref<PrisonerController> prisoner = actor.As<PrisonerController>();
    // A jailer drops out here, and so does a prisoner whose release has not begun.
    if (!prisoner || !prisoner->StartReleaseFromPrison())
        return;
    prisoner->UpdateReleaseBtn();
    Messages::UpdatePrisonerReleaseFromPrison.Broadcast();
}

void CountFixedEvent() {
    const ScopedTransaction transaction(ETransactionName::Event);
    AccountManager& account = *AccountManager::Instance();
    account.AddFixedEventIndex();
    account.SetFixedEventCompletedToday(account.FixedEventCompletedToday() + 1);
}

} // namespace

void PrisonEventManager::Init() {
    // A second pass would add the hour listener again, and each hour would be handled twice.
    if (_isInit)
        return;
    SimGameTimer::Instance()->AddHourListener({this, &PrisonEventManager::OnGameHourChanged});
    _timeCount = PrisonEventConfig::Instance().EventFirstCD;
    _normalCaseExp = NormalCaseExp();
    // While authored events are left there is no opening wait. UpdateIdle then counts up from
    // EventFirstCD, and as the default of 10 is already above kCheckSeconds, the first look comes
    // as soon as the main page is open. Otherwise the 10 seconds are counted down first.
    _isOpenCD = !IsEventFixed();
    // The EndEvent inside Refresh finds no event and returns at once, so the first wait set above
    // survives.
    if (_isOpenCD)
        Refresh();
    _isInit = true;
}

bool PrisonEventManager::IsEventShowed() const {
    return IsFight() ? _isStartFight : _eventStage >= PrisonEventStage::EventShowed;
}

float PrisonEventManager::EventTimeLeft() const {
    // Without an event _timeCount is the upward counter of UpdateIdle, hence the 0. During the
    // delay this is what is left of the delay.
    return _runningEventInfo ? std::max(_timeCount, 0.0f) : 0;
}

PrisonEventManager::EventActorRef PrisonEventManager::EventActor() const {
    return _runningEventActor.Get();
}

bool PrisonEventManager::IsEventFixed() {
    // The index is the number of authored events already finished or passed over: in a list of 5,
    // indexes 0 to 4 still have one to give, and at 5 the pool takes over.
    return AccountManager::Instance()->FixedEventIndex() < std::ssize(PrisonEventConfig::Instance().EventFixedList);
}

bool PrisonEventManager::IsEventFixedRunOutToday() {
    return AccountManager::Instance()->FixedEventCompletedToday() >= PrisonEventConfig::Instance().FixedEventPerDay;
}

const PrisonEventInfo* PrisonEventManager::GetEventInfo(int id) {
    return TableManager::TbEvent().GetOrDefault(id);
}

// The frame and the clock.

void PrisonEventManager::OnUpdate() {
    if (!_isInit || !UpdateManager::Instance()->IsAiSimulation())
        return;
    // Unscaled, so a change of game speed does not shorten the player's time.
    const float seconds = Engine::Time::UnscaledDelta();
    if (_isOpenCD) {
        _timeCount -= seconds;
        _isOpenCD = _timeCount > 0;
        return;
    }
    // Before the player has met his first event, nothing is looked for or counted down outside its
    // guide.
    if (!Progress::HasSeenPrisonEvent() && !IsEventGuideRunning())
        return;
    if (IsTriggerEvent())
        UpdateRunningEvent(seconds);
    else
        UpdateIdle(seconds);
}

bool PrisonEventManager::HasLostItsActor() const {
    // A vanished actor ends the event in any stage, a mini-game included. One who merely does
    // something else is let off once the game has begun, and a forced debug event does not compare
    // his state, as he may never have matched the trigger.
    if (!_runningEventActor)
        return true;
    if (_eventStage == PrisonEventStage::EventChoiceSelected)
        return false;
    const bool hasMovedOn = !_isDebug && _runningEventActor->GetEventStateType() != _runningEventInfo->TriggerType;
    return hasMovedOn || PrisonerManager::Current()->IsRebellion();
}

void PrisonEventManager::UpdateRunningEvent(float seconds) {
    // Fights are exempt, because they have no actor until ShowFight picks the pair after the
    // delay.
    if (!IsFight() && HasLostItsActor()) {
        EndEvent(true);
    } else if (_eventStage == PrisonEventStage::DelayCountDown) {
        _timeCount -= seconds;
        if (_timeCount <= 0)
            ShowEvent();
    } else if (_eventStage == PrisonEventStage::EventShowed && IsEventShowed()) {
        // ShowFight raises the flag, and the first update after the attacker has arrived takes it
        // down, so a fight is announced once. Its time starts only then too: by default all 30
        // seconds are left at the first blow.
        if (IsFight() && std::exchange(_isStartFightFirst, false))
            Messages::OnPrisonEventShow.Broadcast();
        // The player cannot answer while a guide takes every touch: the bell waits for him.
        if (IsEventGuideRunning() || IsPenaltyGuideRunning() || Progress::IsPlayerHeldByGuide())
            return;
        _timeCount -= seconds;
        if (_timeCount <= 0) {
            EndEvent(true);
            Tell("MainPage_TextInfo_EventEndOfTime");
        }
    }
}

void PrisonEventManager::UpdateIdle(float seconds) {
    // The rest has to run out before the count towards the next look begins: by default 20
    // seconds, and then a little over 3.
    if (_cdCount > 0) {
        _cdCount -= seconds;
        return;
    }
    const bool isAnyLeft = IsEventFixed() ? !IsEventFixedRunOutToday() : !_eventWaitForTrigger.empty();
    if (!isAnyLeft || IsEventGuideRunning() || PrisonerManager::Current()->IsRebellion())
        return;
    _timeCount += seconds;
    // The count goes on while another page is open, so a look that is overdue follows as soon as
    // the main page is back.
    if (_timeCount <= kCheckSeconds || !UIManager::Instance()->IsPageOpen(UIPageID::MainPage))
        return;
    // Reset before the start and not after it, since StartEvent and ShowEvent put the new event's
    // delay or expiry into this same field.
    _timeCount = 0;
    if (IsEventFixed())
        CheckAndStartEventFixed();
    else
        CheckAndStartEvent();
}

void PrisonEventManager::OnGameHourChanged() {
    const int hour = SimGameTimer::Instance()->GameHour();
    if (hour == kCourtReminderHour)
        Tell("MainPage_TextInfo_TrialWillEnd");
    if (hour != PrisonEventConfig::Instance().EventFreshHour)
        return;
    // While the authored list lasts, a new day only frees its daily share, and a running event
    // goes on. Afterwards Refresh ends that event as well. When the list is used up during play,
    // the pool is still empty and stays so until a Refresh fills it.
    if (IsEventFixed()) {
        const ScopedTransaction transaction(ETransactionName::Event);
        AccountManager::Instance()->SetFixedEventCompletedToday(0);
    } else {
        Refresh();
    }
}

void PrisonEventManager::Refresh() {
    EndEvent(true);
    const auto [least, most] = PrisonEventConfig::Instance().EventFreshAmount;
    // The upper end of Range is left out, hence the plus one: with 2 and 4 the draw is from
    // Range(2, 5), which gives 2, 3 or 4 events.
    _eventWaitForTrigger = EventRules::Draw(TableManager::TbEvent().DataList(), Engine::Random::Range(least, most + 1));
}

// Starting.

void PrisonEventManager::CheckAndStartEventFixed() {
    if (!_isInit || _runningEventInfo)
        return;
    AccountManager& account = *AccountManager::Instance();
    while (IsEventFixed()) {
        // An id that the table does not know is passed over by moving the index on, at no cost to
        // today's share. A known event without an actor keeps its place and is tried again at the
        // next look, so the order of the list holds.
        if (const PrisonEventInfo* info =
                GetEventInfo(PrisonEventConfig::Instance().EventFixedList.at(account.FixedEventIndex()))) {
            TryStart(*info, false);
            return;
        }
        const ScopedTransaction transaction(ETransactionName::Event);
        account.AddFixedEventIndex();
    }
}

void PrisonEventManager::CheckAndStartEvent() {
    if (!_isInit || _runningEventInfo)
        return;
    // A start takes its event out of the pool, so the walk ends there.
    for (const PrisonEventInfo* info : _eventWaitForTrigger)
        if (TryStart(*info, false))
            return;
}

bool PrisonEventManager::TryStart(const PrisonEventInfo& info, bool isDebug) {
    // A fight can start without an actor, since ShowFight asks for its pair later.
    const EventActorRef actor = info.IsFight ? nullptr : GetRandomActor(info.TriggerType);
    if (!info.IsFight && !actor)
        return false;
    StartEvent(info, actor, isDebug);
    return true;
}

PrisonEventManager::EventActorRef PrisonEventManager::GetRandomActor(PrisonEventTriggerType type) const {
    std::vector<EventActorRef> candidates;
    const auto consider = [&](const auto& actors) {
        for (const auto& actor : actors)
            if (_isDebug || actor->GetEventStateType() == type)
                candidates.emplace_back(actor);
    };
    // Only a patrol is looked for among the jailers, and every other trigger among the prisoners.
    if (type == PrisonEventTriggerType::JailerPatrol)
        consider(JailerManager::Current()->AllJailer());
    else
        consider(PrisonerManager::Current()->AllPrisoner());
    return candidates.empty() ? nullptr : Engine::Random::Pick(candidates);
}

void PrisonEventManager::StartEvent(const PrisonEventInfo& info, EventActorRef actor, bool isDebug) {
    if (!_isInit || _runningEventInfo)
        return;
    _runningEventInfo = &info;
    _runningEventActor = actor;
    // Compares addresses, so `info` has to be the table's own record: a copy would leave the event
    // in the pool, to be started again. An event that is not in the pool removes nothing.
    std::erase(_eventWaitForTrigger, &info);
    if (info.DelaySeconds <= 0 || isDebug) {
        ShowEvent();
    } else {
        _eventStage = PrisonEventStage::DelayCountDown;
        _timeCount = static_cast<float>(info.DelaySeconds);
    }
}

void PrisonEventManager::ShowEvent() {
    // Worked out before the message goes out, so that its listeners already find this event's
    // amounts.
    FixCash(_runningEventInfo->ChoiceInfoA, _bigCashCacheA);
    FixCash(_runningEventInfo->ChoiceInfoB, _bigCashCacheB);
    _eventStage = PrisonEventStage::EventShowed;
    _timeCount = static_cast<float>(PrisonEventConfig::Instance().EventCountDownSecond);
    // A fight is not announced here; UpdateRunningEvent does it at the first blow.
    if (IsFight()) {
        ShowFight();
        return;
    }
    Messages::OnPrisonEventShow.Broadcast();
    _runningEventActor->EnterEvent(_runningEventInfo->ShowType);
    RefreshRelease(EventActor());
}

void PrisonEventManager::ShowFight() {
    _isStartFight = false;
    _isStartFightFirst = true;
    const auto [attacker, victim] = PrisonerManager::Current()->TriggerFightEvent();
    // With no pair to be had, the event ends on the spot and is followed by the usual rest.
    if (!attacker) {
        EndEvent(true);
        return;
    }
    _runningEventActor = EventActorRef(attacker);
    _runningEventActor2 = EventActorRef(victim);
    attacker->EnterEventFight();
    victim->EnterEventFight();
}

void PrisonEventManager::StartTutorialEvent(int id) {
    const PrisonEventInfo* info = GetEventInfo(id);
    if (!info) {
        Engine::Log::Error("事件教程ID错误");
        return;
    }
    // An opening wait still running would take over the updates and count down the event's own
    // time as its own.
    _isOpenCD = false;
    if (!TryStart(*info, true))
        Engine::Log::Error("事件教程触发条件不满足");
}

void PrisonEventManager::StartEventDebug(int id, bool isForce) {
    const PrisonEventInfo* info = GetEventInfo(id);
    if (!info)
        return;
    EndEvent(true);
    _isOpenCD = false;
    // Set after EndEvent, which would clear it, and before TryStart, whose GetRandomActor reads
    // it. A fight picks its own pair and has no use for it.
    _isDebug = isForce && !info->IsFight;
    // Left up after a failed start, the flag would let the next ordinary event take any actor at
    // all.
    if (!TryStart(*info, true))
        _isDebug = false;
}

void PrisonEventManager::StartEventDebug() {
    _isOpenCD = false;
    EndEvent(true);
    std::vector<const PrisonEventInfo*> untried;
    for (const PrisonEventInfo& info : TableManager::TbEvent().DataList())
        untried.push_back(&info);
    // Each pass removes its pick, so the loop ends after at most one try for each event.
    while (!untried.empty()) {
        const PrisonEventInfo* info = Engine::Random::Pick(untried);
        std::erase(untried, info);
        if (const EventActorRef actor = GetRandomActor(info->TriggerType)) {
            StartEvent(*info, actor, true);
            return;
        }
    }
}

// Ending.

void PrisonEventManager::EndEvent(bool closeUI) {
    // The event is given up first: releasing a fight makes its fighters leave their states, and each of those ends the
    // event in its turn.
    const PrisonEventInfo* info = std::exchange(_runningEventInfo, nullptr);
    if (!info)
        return;
    // The members are emptied here, while the two locals keep the actors at hand for the calls
    // below.
    const EventActorRef first = std::exchange(_runningEventActor, nullptr).Get();
    const EventActorRef second = std::exchange(_runningEventActor2, nullptr).Get();
    _eventStage = PrisonEventStage::NoTrigger;
    _cdCount = PrisonEventConfig::Instance().EventCD;
    _timeCount = 0;
    // From here on the manager is idle, so the page, the actors and the listeners called below
    // find no event.
    _stopAiSimulation = _isDebug = _isStartFight = false;

    if (const UIManager::Page page = closeUI ? UIManager::Instance()->GetPage(UIPageID::PrisonEventPage) : nullptr)
        page->Close();
    // Asks the record saved above, because IsFight() is already false once _runningEventInfo has
    // been cleared.
    if (const auto prisoners = PrisonerManager::Current(); prisoners && info->IsFight)
        prisoners->ReleaseFight();
    for (const EventActorRef& actor : {first, second})
        if (actor)
            actor->ExitEvent();
    // Only after ExitEvent, when the event no longer stands in the way of his release.
    RefreshRelease(first);

    // The authored list moves on when an event ends and not when it starts, so one that ran out of
    // time counts like one that was answered. With the default of 3 a day, the third ending closes
    // the list until the fresh hour.
    if (IsEventFixed() && !IsEventGuideRunning())
        CountFixedEvent();
    Messages::OnPrisonEventEnd.Broadcast();
}

} // namespace Gaolwick
