// From time to time something happens to a prisoner or a jailer, or two prisoners come to blows. The player can open
// the event and make one of two choices, or let it run out.
//
// Events come from an authored list, a few each game day, and when that is used up from a pool that is drawn anew each
// night. The countdowns are in real seconds, and run only while the prison lives.
//
// prison_event_manager.cpp has the life of an event, and prison_event_choices.cpp what the player does with one.
#pragma once

#include "game/config/records/quest_records.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class ActorController;

enum class PrisonEventStage {
    NoTrigger,
    DelayCountDown,      ///< An event has been chosen, and waits for its delay.
    EventShowed,         ///< It is on its actor, and running out.
    EventChoiceSelected, ///< A mini-game that it led to is being played.
};

class PrisonEventManager : public Singleton<PrisonEventManager> {
public:
    using EventActorRef = Engine::Ref<ActorController>;

    /// Only the first call of a run does anything.
    void Init();

    PrisonEventStage EventStage() const { return _eventStage; }
    bool IsTriggerEvent() const { return _eventStage != PrisonEventStage::NoTrigger; }
    /// A game of official business that the running event led to is being played, and reports back to the event. A
    /// game taken up from the list of official business while an event waits on its actor is not the event's.
    bool IsEventGamePlayed() const { return _eventStage == PrisonEventStage::EventChoiceSelected; }
    /// Whether the player can see the event. A fight is seen from its first blow.
    bool IsEventShowed() const;
    bool IsFight() const { return _runningEventInfo && _runningEventInfo->IsFight; }
    float EventTimeLeft() const;
    /// Null without an event.
    const PrisonEventInfo* RunningEventInfo() const { return _runningEventInfo; }
    /// In a fight, the attacker.
    EventActorRef EventActor() const;
    /// True while the player reads the event. It holds the prison still.
    bool StopAiSimulation() const { return _stopAiSimulation; }

    /// Whether the authored list has events left, and whether today's share of them has been had.
    static bool IsEventFixed();
    static bool IsEventFixedRunOutToday();
    /// Today's random events that have not been started, in the order of their drawing.
    const std::vector<const PrisonEventInfo*>& EventWaitForTrigger() const { return _eventWaitForTrigger; }

    static const PrisonEventInfo* GetEventInfo(int id);
    /// Somebody who is doing that now; none if nobody is.
    EventActorRef GetRandomActor(PrisonEventTriggerType type) const;

    /// Ends any event and draws the pool anew.
    void Refresh();
    void CheckAndStartEventFixed();
    void CheckAndStartEvent();
    /// A fight needs no actor. With `isDebug` the event's delay is skipped.
    void StartEvent(const PrisonEventInfo& info, EventActorRef actor, bool isDebug);
    /// The attacker has reached his victim.
    void StartFight() { _isStartFight = true; }
    /// Does nothing without an event, or from within the end of one.
    void EndEvent(bool closeUI);
    /// The player has punished the running event's prisoner outside the event's own choices, as the penalty guide has
    /// him do: the event ends with the reward of its choice of punishment, if it has one.
    void SettleWithPunishment();

    /// Opens the event's page and looks at its actor.
    void FocusEvent();
    /// The page has closed.
    void UnFoucusEvent();
    void SelectChoice(bool isA);
    bool IsSelectA() const { return _isSelectA; }
    /// Null without an event.
    const PrisonEventChoiceInfo* ChoiceSelected() const;

    /// Pays the rewards of the selected choice. Without `uiUpdate`, telling the top bar is up to the caller.
    void GetEventReward(bool uiUpdate);
    int GetExpNumber(float ratio) const;
    int GetRewardNumber(const PrisonEventReward& reward) const { return GetRewardNumber(reward, _isSelectA); }
    int GetRewardNumber(const PrisonEventReward& reward, bool isA) const;
    /// The cash of the two choices, which is fixed when the event is shown.
    int BigCashCacheA() const { return _bigCashCacheA; }
    int BigCashCacheB() const { return _bigCashCacheB; }

    /// For the guide: shows that event at once.
    void StartTutorialEvent(int id);
    /// With `isForce` anybody will do as its actor, whatever he is doing.
    void StartEventDebug(int id, bool isForce);
    /// Any event for which there is an actor.
    void StartEventDebug();

private:
    void OnUpdate() override;
    void OnGameHourChanged();
    void UpdateRunningEvent(float seconds);
    void UpdateIdle(float seconds);
    bool HasLostItsActor() const;
    bool TryStart(const PrisonEventInfo& info, bool isDebug);
    void ShowEvent();
    void ShowFight();

    void GrantChoice();
    void ChooseInstrument(int instrumentId);
    void UseInstrument(int instrumentId);
    void LetOff();
    void PlayMiniGame(PrisonEventActionType game);

    PrisonEventStage _eventStage = PrisonEventStage::NoTrigger;
    bool _isInit = false;
    bool _stopAiSimulation = false;
    std::vector<const PrisonEventInfo*> _eventWaitForTrigger;

    /// Counts down the first wait, the delay and the expiry. Without an event it counts up to the next look for one.
    float _timeCount = 0;
    /// The rest after an event.
    float _cdCount = 0;
    bool _isOpenCD = false;

    const PrisonEventInfo* _runningEventInfo = nullptr;
    /// Leases, because a released prisoner's body is soon somebody else's.
    Engine::Lease<ActorController> _runningEventActor;
    Engine::Lease<ActorController> _runningEventActor2;
    bool _isSelectA = false;
    bool _isDebug = false;
    bool _isStartFight = false;
    bool _isStartFightFirst = false;

    int _bigCashCacheA = 0;
    int _bigCashCacheB = 0;
    /// What an ordinary court case gives. Events pay their experience in this unit.
    int _normalCaseExp = 0;
};

} // namespace Gaolwick
