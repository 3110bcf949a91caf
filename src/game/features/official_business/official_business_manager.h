// Official business: the host of the three mini-games, whack-a-mole, spot-the-difference and the card game.
//
// A prison event whose choice is a game asks for one with `GetRandomEvent` and enters it; the list page enters one of
// the pending events that the record holds. Entering loads the level template, covers the screen, and puts the level
// far from the prison, which keeps running; its camera then takes over. A game reports its outcome through its
// settlement panel, and the host pays, and leaves or plays again. Its own routines run on this object, outside the
// official-business pause group, so that pausing a game never stops them.
#pragma once

#include "engine/scene/template.h"
#include "engine/tasks/routine.h"
#include "game/features/official_business/official_event_state.h"
#include "game/framework/singleton.h"
#include "game/framework/ui/ui_page_id.h"

#include <memory>
#include <set>
#include <vector>

namespace Gaolwick {

class OfficialBusinessGameLevel;
struct GameRecord;

/// Spelled with one s.
enum class OfficialBusinesState { NoneActivation, Activation, Processing, CompleteAllEvents, CompleteEvent };

/// The panel at the end of a game; the card game's is `PlayCardsSettlementState`, with the same values.
enum class WhackMoleSettlementState { None, Waiting, GetComplete, Exit, Retry };
using PlayCardsSettlementState = WhackMoleSettlementState;

class OfficialBusinessManager : public Singleton<OfficialBusinessManager> {
public:
    OfficialBusinesState State = OfficialBusinesState::NoneActivation;
    OfficialBusinessConfig Config;
    double Chips = 0;
    std::vector<std::shared_ptr<OfficialEventState>> CurrentEvents;
    std::set<int> FinishedPriorityOfficialEventIds;
    std::vector<int> UnfinishedPriorityOfficialEventIds;
    std::vector<int> A_RoundOfficialEventIds;
    std::vector<int> B_RoundOfficialEventIds;
    bool IsB_Round = false;

    /// The pages that stay open when a game is entered.
    static const std::vector<UIPageID> ignoreList;

    void Load(const GameRecord& record);
    void Init();
    void Save(GameRecord& record) const;

    bool IsActivation() const { return State != OfficialBusinesState::NoneActivation; }
    /// No rebellion starts while a game is played.
    bool IsProcessing() const { return State == OfficialBusinesState::Processing; }
    /// Holds the prison only when a rebellion is under way while a game or its reward page is up, so the riot waits
    /// for the player to come back.
    bool IsAiSimulationPause() const;
    /// Official business is open from the start; the guide's request hands out the first-time events that have been
    /// neither done nor handed out, so that the guide has one to show.
    void Activation();

    Engine::Ref<OfficialBusinessGameLevel> CurrentGameLevel() const { return _currentGameLevel; }
    const std::shared_ptr<OfficialEventState>& CurrentProcesssEvent() const { return _currentProcesssEvent; }

    /// A random level of that type. The event is not put among the pending ones.
    std::shared_ptr<OfficialEventState> GetRandomEvent(OfficialEventType eventType) const;
    /// Does nothing unless official business is idle. The caller starts it on this object: see `StartEnterGame`.
    Engine::Routine EnterGame(std::shared_ptr<OfficialEventState> targetEvent);
    Engine::Routine ExitGame();
    Engine::Routine RestartGame();
    /// Start those on this object, at the next frame, so that a level that asks for its own end is not destroyed
    /// under its caller.
    void StartEnterGame(std::shared_ptr<OfficialEventState> targetEvent);
    void StartExitGame();
    void StartRestartGame();
    /// A random game of that type, entered at once; false when there is none.
    bool EnterRandomGame(OfficialEventType eventType);

    void SetPauseGameLevel(bool isPause);

    /// A won game's reward.
    void OnGameLevelComplete(float rewardExp, float rewardChip);
    /// The player gave up after a loss.
    void OnEventFail(std::shared_ptr<OfficialEventState> officialEventState);
    void OnEventComplete(std::shared_ptr<OfficialEventState> officialEventState);
    void AddChips(double chips);

    /// Completes a pending event by a video, through the reward page.
    void CompleteEvent(std::shared_ptr<OfficialEventState> eventState);
    void OnGetReward(bool isAd);

    void OnQuit() override { _isQuitting = true; }

private:
    Engine::Routine Deferred(Engine::Routine routine);
    Engine::Ref<OfficialBusinessGameLevel> CreateLevel();
    void DestroyLevel();

    float _eventTriggerCD = 0;
    Engine::Ref<OfficialBusinessGameLevel> _currentGameLevel;
    std::shared_ptr<OfficialEventState> _currentProcesssEvent;
    Engine::Template _levelAssetOperation;
    int _addExpFlyItem = 0;
    float _baseRewardExp = 0;
    float _baseRewardChip = 0;
    std::shared_ptr<OfficialEventState> _completeEventTarget;
    bool _isQuitting = false;
};

} // namespace Gaolwick
