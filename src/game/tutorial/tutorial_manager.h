// The guides that lead a new player through the game.
//
// At most one guide runs at a time. A guide is a script, a routine on this manager, that its trigger starts when the
// feature it explains reaches the right moment; the script's first step runs inside the trigger's call. While a guide
// runs the transaction `FinishGuide` stays open, so nothing is saved until it ends: a game quit in the middle of one
// runs it again from its start. Everything a guide shows runs on real time, so it works while the game stands still.
//
// A script that finds a page, room or actor missing stops with a `GuideError`, and one that uses an actor gone
// meanwhile with the engine's error: the guide is abandoned for the run, everything it laid over the screen is taken
// away, and the game goes on. `gaolwick-dev check` verifies every id.
#pragma once

#include "engine/tasks/routine.h"
#include "game/framework/save/parts/tutorial_part.h"
#include "game/framework/singleton.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/tutorial/tutorial_canvas.h"
#include "game/tutorial/tutorial_config.h"

#include <functional>
#include <optional>
#include <set>

namespace Gaolwick {

/// Steps are compared by number, across guides.
enum class GuideStep : int {
    Simulation_Start,
    Simulation_WaitCarriage,
    Trial_Start,
    Penalty_Start,
    Comic_Start,
    WoodAndWater_Start,
    SwitchMap_Start,
    OfficerLevelUp_Start,
    Task_Start,
    OfficialBusiness_Start,
    OfficialBusiness_Success,
    OfficialBusiness_Fail,
    SpotIt,
    WhackMole,
    PlayCards,
    PrisonEvent,
    ReleasePrisoner,
    HoldJailer
};

/// What a guide's script cannot go on without: a page, room, item or actor that is not there.
class GuideError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns the tutorial on or off for every later run of this process, whatever the configuration says; empty gives
/// the configuration back its say. For tests and tools.
void SetTutorialSwitch(std::optional<bool> isOn);

class DispatchPage;
class FightContext;
struct GameRecord;
class JailerController;
class MainInfoBarPage;
class MainPage;
class Mole;
class PrisonerController;
class RoomInstance;
struct HoleState;

class TutorialManager : public Singleton<TutorialManager> {
public:
    /// False makes every guide count as completed, so that none ever starts.
    bool EnableTutorial = false;

    /// Whack-a-mole counts as completed once every kind of mole has been explained, whatever `EnableTutorial` says.
    static bool IsGuideCompleted(GuideId guideId);
    static bool IsGuideRunning();
    static bool IsGuideRunning(GuideId guideId);
    /// Whether the running guide has come that far, by the steps' numbers.
    static bool IsGuideStepCompleted(GuideStep guideStep);
    /// -1 when the guide has never been completed.
    static bool TryGetGuideCompleteDay(GuideId guideId, int& guideCompleteDay);
    /// False while a guide holds the prison still.
    static bool ShouldSimulateAI();
    /// The main page is open, and it or the top bar is on top.
    static bool IsMainScreenReady();
    /// A guide runs but has left the screen to the player for a while, as for a search or a game of official business:
    /// nothing of it lies over the pages.
    static bool IsLeftToPlayer();

    /// Registers the tutorial's answers to the questions of `Progress` for this run; the game's start-up calls it
    /// before any manager loads.
    static void AnswerProgress();

    void Load(const GameRecord& record);
    void Init();
    void Save(GameRecord& record) const;
    void OnEnterGameLevelPost() {}

    // The engine.
    void StartGuide(GuideId guideId, GuideStep beginStep);
    void SetGuideStep(GuideStep guideStep);
    void EndGuide();
    void PauseGame();
    void StartGame();
    void PauseAISimulate() { _pauseAISimulate = true; }
    void ResumeAISimulate() { _pauseAISimulate = false; }
    void UpdatePauseGameState();
    void DisableCameraInput(bool isDisable);
    void BlockGameRaycaster(bool inBlock);
    void BlockGameSceneRaycaster(bool inBlock);
    /// Whether either blocker is up.
    bool IsBlockingTouches() const {
        return (BlockRaycasterUi && BlockRaycasterUi->IsActiveSelf()) ||
               (BlockRaycasterScene && BlockRaycasterScene->IsActiveSelf());
    }
    const std::set<GuideId>& CompletedGuides() const { return _completedGuideList; }
    std::optional<GuideId> CurrentGuide() const { return _currentGuide; }

    // The triggers. Each starts its guide, or a wait for the right moment, when the guide's conditions hold.
    void TryStartGuide_Comic();
    void TryStartGuide_Simulation();
    void TryStartGuide_PrisonEvent();
    /// A fight's attacker has reached his victim.
    void TryStartGuide_Penalty(const std::shared_ptr<FightContext>& fight);
    void TryStartGuide_OfficerLevelUp();
    void TryStartGuide_ReleasePrisoner();
    void TryStartGuide_Task();
    void TryStartGuide_WoodAndWater();
    void TryStartGuide_HoldJailer();
    /// The first game of each kind of official business explains its screen.
    void TryStartGuide_SpotIt();
    void TryStartGuide_PlayCards();
    /// Each kind of mole is explained once, the first time one stays up; inside another guide without a guide of its
    /// own.
    void TryStartGuide_WhackMole(const HoleState& holeState);
    /// Official business's guide comes a day into the game, once the court has been seen, at an entry into a prison:
    /// this starts its poll, once a run.
    void OnLoad_OfficialBusiness();
    bool TryStartGuide_OfficialBusiness();
    /// A game of official business has been won, or lost and not played again.
    void OnOfficialBusinessSettlement(bool isSuccess);
    /// The switch-map poll, which the account starts on its own object.
    Engine::Routine TryStartGuide_SwitchMap();
    /// The court's poll, which the court starts on its own object while the day court sits.
    Engine::Routine TryStartGuide_Trial();
    /// Whether the court's guide may begin now: on the first prison's main screen, while the day court sits by the
    /// clock, on a later day than the first incident.
    bool TrialGuideEnterCheck() const;
    /// The prison-event guide's staged fight has reached its victim.
    void EventGuideContinue() { _isEventPause = false; }
    void ComicReady() { _isComicReady = true; }
    bool SwitchMapEnterCheck() const;
    int ReleasePrisonAmount() const;

    // The steps that scripts wait on.
    Engine::Routine Dialog(const TutorialDialog& inConfig, bool onlyPauseAISimulate = false);
    Engine::Routine CameraFollow(const TutorialCameraFollow& inConfig, Engine::Ref<Engine::SceneObject> target,
                                 std::function<bool()> isStopFollow);
    Engine::Routine MoveCameraPosition(const TutorialMoveCameraPosition& inConfig);
    void SetCameraPosition(const TutorialCameraPosition& inConfig);
    /// Runs the sub-tasks beside the main one, and stops them when it ends.
    Engine::Routine Parallel(Engine::Routine mainTask, std::vector<Engine::Routine> subTasks);
    /// Brings a hidden control out at the centre of the screen, with a hole over `maskRect`, then flies it back to
    /// where it belongs.
    Engine::Routine PlayHomingAnim(std::shared_ptr<TutorialUiControl> target,
                                   Engine::Ref<Engine::RectTransform> maskRect, float delayMove);

    // Shorthands of the scripts.
    /// Forwards taps to the control, points at it and waits for a tap that it takes.
    Engine::Routine Click(Engine::Ref<Engine::SceneObject> target, const TutorialFingerConfig& finger);
    /// One tap that a guide asks for: `Click`, then the finger goes. With a hole, the rest of the screen is darkened
    /// around it until the tap.
    Engine::Routine Tap(Engine::Ref<Engine::SceneObject> target, const TutorialFingerConfig& finger);
    Engine::Routine Tap(Engine::Ref<Engine::SceneObject> target, const TutorialFingerConfig& finger,
                        const Engine::RectTransform& hole);
    /// A tap anywhere on the area, which is not forwarded.
    Engine::Routine ClickArea(const Engine::Bounds& area, const TutorialFingerConfig& finger);
    std::shared_ptr<TutorialUiControl> HideUi(const Engine::MaybeRef<Engine::SceneObject>& target);
    /// Each frame until the page of that id is open and of that class.
    template <class Page>
    Engine::Routine WaitForPage(UIPageID id, Engine::Ref<Page>& page);

    /// Shows the tip at a point of the screen and waits until the player confirms it.
    Engine::Routine Tip(Engine::Vec3 tipWorldPos, std::string text, Engine::Vec2 tipScreenOffset, bool isScreenCenter);

    /// The terms of the moles' tips: {0} is the mole's name, {1} its hit points or the seconds that it gives or takes.
    std::string WhackMoleDefaultTipIdt = "OfficialBusiness_WhackMole_Moles_Des";
    std::string WhackMoleRemoveTimeTipIdt = "OfficialBusiness_WhackMole_Bomb_Des";
    std::string WhackMoleAddTimeTipIdt = "OfficialBusiness_WhackMole_Clock_Des";

    /// Starts the script of a guide on this manager; a `GuideError` in it abandons the guide for this run.
    void RunGuide(GuideId guideId, Engine::Routine script);

private:
    Engine::Routine Guarded(GuideId guideId, Engine::Routine script);
    /// Listens to the moments of the game at which the triggers are tried.
    void ListenForCues();
    void RegisterGMHelper();
    void AbandonGuide(GuideId guideId, const std::string& reason);
    void LiftEverything();
    void MarkPassedGoals(const GameRecord& record);
    void MarkPassedOpening(const GameRecord& record);
    bool MayStart(GuideId guideId) const;

    Engine::Routine RunGuide_Comic();
    Engine::Routine RunGuide_Simulation();
    // The opening's parts, in their order.
    Engine::Routine Simulation_Arrival(Engine::Ref<MainPage> main, std::shared_ptr<TutorialUiControl> topBar,
                                       std::shared_ptr<TutorialUiControl> info);
    Engine::Routine Simulation_FirstBed();
    Engine::Routine Simulation_Schedule(Engine::Ref<MainInfoBarPage> bar, std::shared_ptr<TutorialUiControl> clock);
    Engine::Routine Simulation_Needs();
    Engine::Routine Simulation_Cook(Engine::Ref<MainPage> main, std::shared_ptr<TutorialUiControl> officers);
    Engine::Routine Simulation_NewCell();
    Engine::Routine AccelerationGuid();
    Engine::Routine WaitForRunGuide_Event();
    Engine::Routine RunGuide_Event();
    // The prison-event guide's parts, in their order.
    Engine::Routine Event_Choice(Engine::Ref<MainPage> main);
    Engine::Routine Event_Punishment();
    Engine::Routine LeadToPrisoners(std::shared_ptr<TutorialUiControl> prisonersArea, Engine::Ref<MainPage> main);
    Engine::Routine WaitForRunGuide_Penalty(std::weak_ptr<FightContext> weakFight);
    Engine::Routine RunGuide_Penalty(std::shared_ptr<FightContext> startedFight);
    // The penalty guide's parts, in their order; `sign` is the fight's sign on the main page.
    Engine::Routine Penalty_Separate(std::weak_ptr<FightContext> weakFight, Engine::Ref<Engine::SceneObject> sign);
    Engine::Routine Penalty_Punish(std::weak_ptr<FightContext> weakFight, Engine::Ref<Engine::SceneObject> sign);
    Engine::Routine WaitForStartGuide_OfficerLevelUp();
    Engine::Routine RunGuide_OfficerLevelUp();
    Engine::Routine RunGuide_SwitchMap();
    Engine::Routine WaitForStartReleasePrisoner();
    Engine::Routine RunGuide_ReleasePrisoner();
    Engine::Routine RunGuide_Task();
    Engine::Routine RunGuide_WoodAndWater();
    Engine::Routine RunGuide_HoldJailer();
    // The collected-jailer guide's parts, in their order.
    Engine::Routine HoldJailer_Missions(Engine::Ref<MainPage> main);
    Engine::Routine HoldJailer_Draw(Engine::Ref<MainPage> main);
    /// Gives the map of missions, as it was opened again.
    Engine::Routine HoldJailer_Raise(Engine::Ref<MainPage> main, Engine::Ref<DispatchPage>& map);
    Engine::Routine HoldJailer_Send(Engine::Ref<DispatchPage> map);
    Engine::Routine RunGuide_Trial();
    // The court guide's parts, in their order; `barControl` holds the hidden top bar.
    Engine::Routine Trial_Arrival();
    Engine::Routine Trial_Hearing();
    Engine::Routine Trial_Verdict(std::shared_ptr<TutorialUiControl> barControl);
    Engine::Routine TryStartGuide_OfficialBusinessUpdate();
    Engine::Routine RunGuide_OfficialBusiness();
    Engine::Routine RunGuide_SpotIt();
    Engine::Routine RunGuide_PlayCards();
    Engine::Routine RunGuide_WhackMole(Engine::Vec3 holePos, Engine::Ref<Mole> mole);
    struct MaskedTip {
        Engine::Ref<Engine::RectTransform> part;
        Engine::Ref<Engine::RectTransform> tipAt;
        const char* term;
    };
    /// Tips one after another, each over the darkened screen with a hole on its part.
    Engine::Routine MaskedTips(std::vector<MaskedTip> tips);
    /// The explanation of one kind of mole, which opens no guide of its own.
    Engine::Routine Guid_WhackMole(Engine::Vec3 holePos, Engine::Ref<Mole> mole);
    /// Points at an option of the hearing, with the rest of the screen darkened, and waits for its tap.
    Engine::Routine ClickTrialOption(int index, const TutorialFingerConfig& finger);

    const TutorialConfig* _config = nullptr;
    bool _isComicReady = false;
    std::set<GuideId> _completedGuideList;
    std::optional<GuideId> _currentGuide;
    std::optional<GuideStep> _currentGuideStep;
    Engine::OrderedMap<GuideId, int> _guideCompleteDay;
    std::set<int> _whackMoleGuideCompleted;
    bool _isExplainingMole = false;
    bool _isOfficialBusinessUpdate = false;
    /// Guides that stopped on a fault in this run; they are not tried again until the next.
    std::set<GuideId> _abandoned;
    bool _isEventPause = false;
    Engine::TaskHandle LevelUpTask;
    bool IsTryStartReleasePrisoner = false;
    bool _isEventWaiting = false;
    bool _isPenaltyWaiting = false;
    bool _isDebugRegistered = false;
    /// The turnkey whom the penalty guide sends to its fight, while he is there.
    Engine::Ref<JailerController> Penalty_TempJailer;
    int _upgradesSeen = 0;
    bool _hasEnteredNewMap = false;
    bool _pauseGame = false;
    bool _pauseGame_Dialog = false;
    bool _pauseAISimulate = false;
    bool _pauseAISimulate_Dialog = false;
    Engine::TaskHandle _script;
    Engine::Ref<Engine::SceneObject> _canvas;
    Engine::Ref<Engine::SceneObject> BlockRaycasterUi;
    Engine::Ref<Engine::SceneObject> BlockRaycasterScene;
};

/// Throws a `GuideError` naming `what` when the reference is empty.
template <class T>
T& Need(const Engine::Ref<T>& ref, std::string_view what) {
    if (!ref)
        throw GuideError("The guide needs " + std::string(what) + ", which is missing");
    return *ref;
}

/// The open page of that id and class; a `GuideError` when there is none.
template <class Page>
Engine::Ref<Page> PageNow(UIPageID id) {
    const Engine::Ref<Page> page = UIManager::Instance()->GetPage<Page>(id);
    if (!page)
        throw GuideError("The guide needs the page " + Engine::EnumName(id) + ", which is not open");
    return page;
}

/// The object of a part of a page, which a guide points at or hides.
template <class T>
Engine::Ref<Engine::SceneObject> ObjectOf(const Engine::Ref<T>& part, std::string_view what) {
    return Engine::Ref(&Need(part, what).Object());
}

/// The part of a page that its template names so, by a name or a path of names such as "Rewards/Timeout", found below
/// the page's object nearest first, as the template binds the page's own fields; a `GuideError` when there is none.
Engine::Ref<Engine::SceneObject> PartOf(const Engine::Component& page, std::string_view path);

/// That part's component of type `T`.
template <class T>
Engine::Ref<T> PartOf(const Engine::Component& page, std::string_view path) {
    const Engine::Ref<T> part = PartOf(page, path)->template GetComponent<T>();
    if (!part)
        throw GuideError("The guide needs the part " + std::string(path) + " of " + page.Object().Name() +
                         ", which is not of the right kind");
    return part;
}

template <class Page>
Engine::Routine TutorialManager::WaitForPage(UIPageID id, Engine::Ref<Page>& page) {
    co_await Engine::Until([&] { return static_cast<bool>(page = UIManager::Instance()->GetPage<Page>(id)); });
}

} // namespace Gaolwick
