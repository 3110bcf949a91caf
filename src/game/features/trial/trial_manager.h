// The court. By day the prison hears the main cases of a story, set after set, and side cases from a fixed order and
// then a weighted draw; by night the main cases of the underworld's sets. A case costs a permission when it is won or
// given up, and pays cash, gems and experience.
//
// The manager lives for the whole run and keeps the player's progress, which is the same in every prison; each prison
// keeps only its own two win counters. `Init` sets the court up at each entry into a prison, `OnExitGameLevel` takes
// down what that registered.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/tasks/routine.h"
#include "game/features/trial/court/trial_court.h"
#include "game/features/trial/in_case_sim_running_handler.h"
#include "game/features/trial/trial_flow_reader.h"
#include "game/features/trial/trial_permission_handler.h"
#include "game/features/trial/trial_types.h"
#include "game/framework/save/parts/trial_part.h"
#include "game/framework/save/trial_records.h"
#include "game/framework/singleton.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
}

namespace Gaolwick {

struct GameLevelRecordData;
struct GameRecord;
class TrialCasePanel;
class TrialEntry;
class TrialMiniGameController;
class TrialDialogueFlowPanel;
class TrialResultPopup;

/// What the list of cases shows.
struct TrialCasePanelModel {
    int FreePermissionRemain = 0;
    int AdsPermissionRemain = 0;
    bool IsInTime = false;
    int CaseSetHead = 0;
    std::vector<const TrialGeneralCaseData*> GeneralCaseList;
};

class TrialManager : public Singleton<TrialManager> {
public:
    // The record.

    void Load(const GameRecord& record, const GameLevelRecordData& lvRecord);
    void Save(GameRecord& record, GameLevelRecordData& lvRecord) const;
    void SetDefaultData();
    /// At each entry into a prison, once its rooms, staff and quests are there.
    void Init();
    /// When the prison is left.
    void OnExitGameLevel();

    // Permissions.

    /// Null while the court is switched off.
    TrialPermissionHandler* permissionHandler() { return _permissionHandler.get(); }
    const TrialPermissionHandler* permissionHandler() const { return _permissionHandler.get(); }
    int FreePermission() const { return TrialPermissionFree; }
    /// 999 when unlimited.
    int AdsPermission() const { return TrialPermissionAds == -1 ? 999 : TrialPermissionAds; }
    /// When offline earnings are collected. Nothing while the court is switched off.
    void RecoveFreePermission();

    // Win counters. The per-prison ones announce `OnTrialCaseClose` on every write.

    unsigned VitalTrialSucceed() const { return currLvVitalCaseSucceed; }
    unsigned GeneralTrialSucceed() const { return currLvGeneralCaseSucceed; }
    void SetVitalTrialSucceed(unsigned value);
    void SetGeneralTrialSucceed(unsigned value);
    unsigned CurrLvCaseSucceed() const { return currLvVitalCaseSucceed + currLvGeneralCaseSucceed; }
    unsigned CaseSucceed() const { return VitalCaseSucceed + GeneralCaseSucceed; }

    // The catalogue of main cases.

    void BuildDoubleLinkCaseSet();
    const DoubleLinkCaseSetData* GetDoubleLinkCaseSet(int caseSetID) const;
    /// Null, with an error in the log, when the chain's head is missing.
    const VitalCaseSetData* GetCurrCaseSet() const;
    const DoubleLinkCaseSetData* GetCurrCaseSetDoubleLink() const;
    /// Up to `count` sets around the current one, and its place among them; empty and -1 when there is none.
    std::vector<const VitalCaseSetData*> GetCurrCaseSetRelevant(int count, int& currCaseSetIndex) const;
    /// The set's next case and its state. Throws on a broken chain.
    VitalCaseProgress GetCaseProgressInCaseSet(int caseSetID) const;
    bool CheckCaseSetUnlock(const VitalCaseSetData& set) const;
    bool CheckCaseSetClose(const VitalCaseSetData& set) const;
    bool CheckLastCaseClose(const VitalCaseSetData& set) const;
    bool CheckCaseSetInvestgate(const VitalCaseSetData& set) const;
    /// A main case has been won. The caller's transaction saves it.
    void RecordCaseProgress(const VitalCaseSetData& set, const TrialVitalCaseData& caseData);
    void SetVitalCasePass(int caseSetID, int caseID);
    void SetCaseSetInvestigating(int caseSetID);

    // The side cases on offer.

    void InitGeneralCaseOrderLib();
    void FillGeneralCaseList();
    void CheckActiveGeneralDataVaild();
    void AddActiveGeneralCaseData(int orderLibID, std::optional<int> atIndex);
    int GetGeneralCaseProgress(int fixedOrderLibID);
    void SetGeneralCaseProgress(int fixedOrderLibID, int progress) { GeneralCasePassedDic[fixedOrderLibID] = progress; }
    void ResetRandomCasePool();
    RandomGeneralCaseData RollCaseByMethod(const std::vector<Cfg::Gaolwick::CaseMethodWeightData>& weights);
    std::vector<int> GetRandomCaseFromPool(int howMany);
    /// -1 when nothing can be drawn.
    int GetRandomCaseFromPool();
    /// A side case has been won or given up: it leaves the offer, and another takes its place.
    void RecordCaseProgress(const TrialGeneralCaseData& generalCase);
    int CurrUsedOrderLibID() const { return _currUsedOrderLibID; }
    const std::vector<int>& FixedGeneralCaseOrderList() const { return fixedGeneralCaseOrderList; }

    // Court hours and the state of each case.

    bool IsCurrLvTrialEnable() const;
    bool CheckIsInTrialTime(bool isNormalCase) const;
    static bool IsHourInWindow(int hour, int start, int end);
    TrialTimeState GetCurrentTimeState() const;
    TrialTimeState TimeState() const { return _timeState; }
    TrialCaseState GetGeneralCaseState() const;
    TrialCaseState GetNormalVitalCaseState(const VitalCaseSetData& set, int freePermiAmount, int adsPermiAmount) const;
    TrialCaseState GetHellVitalCaseState(const VitalCaseSetData& set, int freePermiAmount, int adsPermiAmount) const;
    bool CheckIsHellCaseAvaliable() const;
    void RegisterTimeListener();
    void OnNormalTrialStart();
    void OnNormalTrialEnd();
    void OnHellTrialStart();
    void OnHellTrialEnd();
    void OnGameDayPass();

    // The running case.

    bool IsTrialProcessing() const { return _isTrialProcessing; }
    bool IsTrialCauseSimPause() const { return _isTrialCauseSimPause; }
    bool IsCurrHellCase() const { return _isCurrHellCase; }
    const VitalCaseSetData* CurrProcessCaseSet() const { return _currProcessCaseSet; }
    const TrialVitalCaseData* CurrProcessVitalCase() const { return _currProcessVitalCase; }
    const TrialGeneralCaseData* CurrProcessGeneralCase() const { return _currProcessGeneralCase; }
    TrialFlowReader* FlowReader() { return _currFlowReader.get(); }

    /// Goes straight into the night's case when one can be heard; otherwise opens the list of cases.
    /// The list opens a few frames later, once its pictures have been painted ahead.
    void OpenCaseListPanel();
    /// Opens it in this frame, which paints whatever no one painted ahead.
    Engine::Ref<TrialCasePanel> OpenCaseListPanelRef();
    /// Makes the list of cases, fills it hidden and paints its pictures ahead over a few frames, so that the frame
    /// that then opens it only copies them into the atlas.
    Engine::Routine PaintCaseListAhead();
    TrialCasePanelModel GetTrialCasePanelModel() const;
    void EnterCase(const VitalCaseSetData& caseSetData, const TrialVitalCaseData& caseData);
    void EnterCase(const TrialGeneralCaseData& caseData);
    void EnterCaseAds(const VitalCaseSetData& caseSetData, const TrialVitalCaseData& caseData,
                      Engine::Callback<> onVideoSuccess);
    void EnterCaseAds(const TrialGeneralCaseData& caseData, Engine::Callback<> onVideoSuccess);

    void MoveCaseFlowNext();
    void ChooseCaseFlowOption(const PlayerOptionDataPatched& optionData);
    /// The verdict of the script.
    void PlayerCloseCase(bool isSucc, std::optional<std::vector<int>> captureActorIDs);
    /// Sends the player into an investigation; when it is left, the script goes on after it.
    void EnterMiniGame(int miniGameID);
    /// Leaves the investigation, which the script then follows past.
    Engine::Routine ExitMiniGame();
    /// The video to skip an investigation has played: it counts as solved.
    void ApplyMiniGameAdsReward();
    bool IsMiniGameProcessing() const { return _isMiniGameProcessing; }
    Engine::Ref<TrialMiniGameController> CurrMiniGame() const { return _currMiniGameController; }
    /// Where an investigation's scene stands, away from every prison.
    static constexpr Engine::Vec3 kMiniGamePlace{0, 0, -600};

    /// The speaker of a line takes the pose of talking; nobody's line stops them all.
    void PlayLitigantTalk(const DialogueLine& line);
    void StopLitigantTalk();

    // The result pop-up's buttons.
    void OnCaseCloseSuccGet();
    void OnCaseCloseSuccDouble(bool isVitalCase);
    void OnCaseCloseFailGiveUp();
    void OnCaseCloseFailReTry(bool isVital);

    void ApplyReward(const std::vector<TrialReward>& rewards, bool isGeneral);
    void ApplyDoubleReward();
    /// The experience that a side case's reward gives at the present rank.
    static int GeneralCaseExp(int amount);

    /// The court house's sign, when the prison has one.
    void InitTrialEntry();
    Engine::Ref<TrialEntry> Entry() const { return _trialEntry; }
    void SetModelEntryVisible(bool bValue);

    /// The court's people and places in this prison.
    TrialCourt& Court() { return _court; }

    // What the court's guide waits on and points at, until it has been seen.

    /// At each entry into a prison: while the guide is still to come, its trigger follows the day court.
    void InitTutorial();
    /// Stops following the day court; when the guide has ended, or the prison is left.
    void DestroyTutorial();
    void StartGuideCheckCoro();
    void EndGuideCheckCoro();
    bool IsGuideCheckRunning() const { return _checkCoro.IsRunning(); }
    /// Set by the guide to let its staged opening bring the court in.
    bool TutorialCinematicCanContinueFlag = false;
    /// Raised where the guide may go on: options offered, the court's people all arrived, a search ended, a case
    /// closed. A wait counts only what is raised after it began, which the count tells.
    void RaiseTutorialCanContinue();
    int TutorialContinueCount() const { return _tutorialContinueCount; }
    /// None while no hearing is shown, or for an index outside its options.
    Engine::Ref<Engine::Button> GetDialoguePageOptionBtn(int index) const;
    /// The staged first opening: two litigants already at the drum, and the court's people once the guide lets them.
    void StartTutorialTrialCinematic(float charaDrumSec, float lastLitiToDrum, float orvEnterTime,
                                     float pellithEnterTime);

    // The debug console's page, and its general area's two buttons.
    void RegisterDebugOption();
    void UnregisterDebugOption();
    void DrawTrialDebugPage();
    std::string DebugTryRunVitalCase();
    std::string DebugTryRunGeneralCase();
    void DebugEnterCase(const VitalCaseSetData& set, const TrialVitalCaseData& caseData);
    void DebugEnterCase(const TrialGeneralCaseData& caseData);
    Engine::Routine EnterMiniGameDebug(int miniGameID);
    Engine::Routine ExitMiniGameDebug();
    void DebugCompleteCurrVitalCase();
    void DebugCompleteGeneralCase();

    // The saved progress, which the catalogue and the permissions work on. It is the player's, in every prison; each
    // prison's record keeps only its own two win counters.

private:
    TrialPart _saved;
    PrisonTrialPart _levelSaved;

public:
    Engine::OrderedMap<int, std::vector<int>>& VitalCasePassedDic = _saved.VitalCasePassedDic;
    Engine::OrderedMap<int, int>& GeneralCasePassedDic = _saved.GeneralCasePassedDic;
    std::vector<int>& InvestigatingCaseSet = _saved.InvestigatingCaseSet;
    std::vector<int>& ActiveGeneralCaseList = _saved.ActiveGeneralCaseList;
    std::vector<RandomGeneralCaseData>& CurrRandomGeneralCasePool = _saved.CurrRandomGeneralCasePool;
    int& TrialPermissionFree = _saved.TrialPermissionFree;
    int& TrialPermissionAds = _saved.TrialPermissionAds;
    bool& IsTrialAppPopActived = _saved.IsTrialAppPopActived;
    unsigned& VitalCaseSucceed = _saved.VitalCaseSucceed;
    unsigned& GeneralCaseSucceed = _saved.GeneralCaseSucceed;
    unsigned& currLvVitalCaseSucceed = _levelSaved._vitalTrialSucceed;
    unsigned& currLvGeneralCaseSucceed = _levelSaved._generalTrialSucceed;

private:
    void UnregisterTimeListener();
    void SetTimeState();
    std::optional<TrialCaseState> GetSetState(const VitalCaseSetData& set) const;
    const TrialCaseData* CurrentCase() const;
    bool CanEnter(const TrialCaseData& caseData, bool isNormalHours) const;
    /// Whether a tap on the court goes straight into the night's case rather than to the list.
    bool IsNightCaseWaiting() const;
    Engine::Routine OpenCaseListPaintedAhead();
    Engine::Routine ProcessCaseEnter(const VitalCaseSetData* set, const TrialCaseData* caseData, bool isHell);
    void ProcessCaseExit(std::optional<std::vector<int>> captureActorIDs);
    void SettleSuccess();
    Engine::Routine RunEnterMiniGame(int miniGameID);
    bool StartMiniGameScene(const TrialMiniGameData& row);
    Engine::Routine EndMiniGameScene();
    void ReTryCase();

    std::unique_ptr<TrialFlowReader> _currFlowReader;
    Engine::Ref<TrialDialogueFlowPanel> _dialogueFlow;
    Engine::Ref<TrialResultPopup> _resultPopup;
    Engine::Ref<TrialEntry> _trialEntry;
    Engine::Ref<TrialMiniGameController> _currMiniGameController;
    bool _isMiniGameProcessing = false;
    bool _isMiniGameDebug = false;
    InCaseSimRunningHandler _inCaseSimRunningHandler;
    std::optional<std::vector<int>> _captureActorIDCache;
    std::vector<TrialReward> _lastApplyedRewards;
    bool _isLastRewardGeneral = false;
    bool _hasLastReward = false;
    const VitalCaseSetData* _currProcessCaseSet = nullptr;
    const TrialVitalCaseData* _currProcessVitalCase = nullptr;
    const TrialGeneralCaseData* _currProcessGeneralCase = nullptr;
    bool _isCurrHellCase = false;
    /// The hearing whose verdict waits to be settled, so that a late video cannot settle it twice.
    int _unsettledCaseId = -1;
    bool _isCaseRunningInDebugMode = false;

    std::unique_ptr<TrialPermissionHandler> _permissionHandler;
    Engine::OrderedMap<int, DoubleLinkCaseSetData> doubleLinkcaseSetDic;
    std::vector<int> fixedGeneralCaseOrderList;
    int _currUsedOrderLibID = 0;
    TrialTimeState _timeState = TrialTimeState::Rest;
    bool _isTimeRegistered = false;
    bool _isTrialProcessing = false;
    bool _isTrialCauseSimPause = false;
    Engine::TaskHandle _caseEnter;
    Engine::TaskHandle _caseListOpening;
    Engine::TaskHandle _checkCoro;
    bool IsTutorialAlarmActive = false;
    bool _isGuideListened = false;
    int _tutorialContinueCount = 0;
    TrialCourt _court{*this};
};

} // namespace Gaolwick
