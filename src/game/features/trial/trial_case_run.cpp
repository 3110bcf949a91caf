// One hearing, from the player's choice of a case to the walk back to the prison: the entry, the verdict, the pay, the
// doubled pay for a video, giving up and trying again.
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/ui/paint_ahead.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/records/officer_records.h"
#include "game/config/table_manager.h"
#include "game/features/trial/minigames/trial_minigame.h"
#include "game/features/trial/pages/trial_case_panel.h"
#include "game/features/trial/pages/trial_dialogue_flow_panel.h"
#include "game/features/trial/pages/trial_result_popup.h"
#include "game/features/trial/trial_manager.h"

#include "game/features/trial/pages/trial_entry.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/mlog.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_preload_manager.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "game/presentation/performance/performance_manager.h"

namespace Gaolwick {

namespace {

// Seconds between the opening of the dialogue page and its first command; the prepared lines are
// painted in this pause.
constexpr float kFirstCommandDelay = 1;
constexpr float kMiniGameFadeOutSeconds = 0.8f;
constexpr float kMiniGameFadeInSeconds = 1;

// The case's kind as the analytics events name it. The views point at literals, so they stay
// valid.
std::string_view KindOf(bool isVital) {
    return isVital ? "main" : "side";
}

/// The page that a case's cinematic leads to is made in a frame of its own and painted ahead a few pieces a frame, so
/// that the frame that opens it only copies its pictures into the atlas.
constexpr int kDialoguePiecesAFrame = 4;

/// The list of cases is painted ahead from the tap that opens it, more pieces a frame, as nothing else covers the wait.
constexpr int kCaseListPiecesAFrame = 16;
constexpr int kMostFramesForTheWorkers = 6;

// Runs beside the entry's cinematic and is not waited for. If the page cannot be had it simply
// ends, and the later opening has to do without the work ahead. Ten pieces at 4 a frame are spread
// as 4, 4 and 2.
Engine::Routine PaintDialogueAhead() {
    co_await Engine::NextFrame();
    const Engine::Ref<UIPage> page = UIPreloadManager::Instance()->GetPage(UIPageID::TrialDialogueFlowPanel);
    if (!page)
        co_return;
    co_await Engine::NextFrame();
    co_await Engine::PaintAheadOverFrames(Engine::PaintAheadPiecesAsShown(page->Object()), kDialoguePiecesAFrame);
}

} // namespace

// Scales a side case's experience by the current level's rate and cuts off the fraction: 10 at
// 1.25 gives 12.5, so 12. The result popup and ApplyReward both use it, so the number shown
// matches the one paid as long as the level stays the same.
int TrialManager::GeneralCaseExp(int amount) {
    return static_cast<int>(AccountManager::Instance()->CurrentLevelInfo().GeneralcaseRewardExp *
                            static_cast<float>(amount));
}

// The case being heard, or null between hearings. ProcessCaseEnter sets one of the two pointers
// and clears the other, so the order of the checks does not matter.
const TrialCaseData* TrialManager::CurrentCase() const {
    if (_currProcessVitalCase)
        return _currProcessVitalCase;
    return _currProcessGeneralCase;
}

TrialCasePanelModel TrialManager::GetTrialCasePanelModel() const {
    TrialCasePanelModel model{FreePermission(), AdsPermission(), CheckIsInTrialTime(true), 0, {}};
    // An empty config table leaves the head at 0.
    if (!TableManager::TbTrialConfig().DataList().empty())
        model.CaseSetHead = TableManager::TbTrialConfig().DataList().front().VitalCaseSetChainStart;
    // An active id without a row in the table is left out of the list. The model keeps pointers to
    // the rows, not copies.
    for (const int id : ActiveGeneralCaseList)
        if (const TrialGeneralCaseData* row = TableManager::TbTrialGeneralCase().GetOrDefault(id))
            model.GeneralCaseList.push_back(row);
    return model;
}

void TrialManager::OpenCaseListPanel() {
    // The hall and the main page's button both lead here. A second tap while the list is still
    // being prepared is dropped, so it cannot open twice.
    if (!_caseListOpening.IsRunning())
        _caseListOpening = Start(OpenCaseListPaintedAhead());
}

// True when a hell case can be had and the hour is the night's; the false asks for hell hours in
// place of normal ones.
bool TrialManager::IsNightCaseWaiting() const {
    return CheckIsHellCaseAvaliable() && CheckIsInTrialTime(false);
}

Engine::Routine TrialManager::OpenCaseListPaintedAhead() {
    // Both are noted before the first wait, as they are compared with what is open after it.
    const std::vector<UIPageID> openAtTheTap = UIManager::Instance()->GetAllOpenedPageIDHistory();
    const bool isGuidedAtTheTap = Progress::IsAnyGuideRunning();
    // Without permissions nothing will open, and a waiting night case is entered without the list,
    // so painting would be wasted in both cases.
    if (_permissionHandler && !IsNightCaseWaiting())
        co_await PaintCaseListAhead();
    // A page opened or a guide begun while the list was being painted came after the tap: the late list would cover
    // it, so it stays shut. The hub coming back, which the list lies over, and notices above everything do not count.
    if (!isGuidedAtTheTap && Progress::IsAnyGuideRunning())
        co_return;
    // With the main page open at the tap, a shop opened during the painting is new and keeps the
    // list shut, while a page already open at the tap does not. Closed pages play no part.
    for (const UIPageID id : UIManager::Instance()->GetAllOpenedPageIDHistory())
        if (std::ranges::find(openAtTheTap, id) == openAtTheTap.end() && id != UIPageID::MainPage &&
            id != UIPageID::MainInfoBarPage && UIManager::Instance()->GetPage(id)->Layer != UILayerType::Overlay)
            co_return;
    // Asks for the night case again, so if the hour has turned during the painting the player
    // enters that case and sees no list.
    OpenCaseListPanelRef();
}

Engine::Routine TrialManager::PaintCaseListAhead() {
    const Engine::Ref<TrialCasePanel> panel =
        UIPreloadManager::Instance()->GetPage(UIPageID::TrialCasePanel).As<TrialCasePanel>();
    if (!panel)
        co_return;
    co_await Engine::NextFrame();
    // Paints from a model made now; OpenCaseListPanelRef builds a fresh one for the page, so a
    // change in between still shows correctly.
    co_await Engine::PaintAheadOverFrames(panel->PaintAheadPieces(GetTrialCasePanelModel()), kCaseListPiecesAFrame,
                                          kMostFramesForTheWorkers);
}

// Opens the list and returns it. Null means that there is no permission handler, that a night case
// was tried instead, or that the page did not open, so callers have to check.
Engine::Ref<TrialCasePanel> TrialManager::OpenCaseListPanelRef() {
    if (!_permissionHandler)
        return nullptr;
    if (IsNightCaseWaiting()) {
        try {
            const VitalCaseSetData* set = GetCurrCaseSet();
            // By night there is nothing to choose: the current set's case in progress is entered
            // directly.
            EnterCase(*set, *GetCaseProgressInCaseSet(set->Id).CaseData);
        } catch (const std::exception& error) {
            Engine::Log::Error(Engine::Format("尝试进入当前阴间案件失败，错误信息{0}", error.what()));
        }
        return nullptr;
    }
    const auto panel = UIManager::Instance()->OpenPage<TrialCasePanel>(UIPageID::TrialCasePanel);
    if (panel)
        panel->SetData(GetTrialCasePanelModel());
    _court.ForceCompleteStartTrialCinematic();
    return panel;
}

// The gate before each hearing. A hearing already under way is refused silently, the other reasons
// but a missing handler are logged. It only checks the permission; that is spent when the case is
// won or given up, so a failed entry costs nothing.
bool TrialManager::CanEnter(const TrialCaseData& caseData, bool isNormalHours) const {
    if (_isTrialProcessing || !_permissionHandler)
        return false;
    if (!_permissionHandler->CheckPermission()) {
        MLog::LogWarning("Trial", "无可用的判案权限");
        return false;
    }
    // ProcessCaseEnter fetches this row without a check, so a case without a flow has to be
    // stopped here.
    if (!TableManager::TbTrialCaseFlow().GetOrDefault(caseData.Id)) {
        Engine::Log::Error("案件流程表未配置，案件ID: " + std::to_string(caseData.Id));
        return false;
    }
    if (!CheckIsInTrialTime(isNormalHours)) {
        Engine::Log::Error("当前案件不在可用时间内，案件ID: " + std::to_string(caseData.Id));
        return false;
    }
    return true;
}

void TrialManager::EnterCase(const VitalCaseSetData& caseSetData, const TrialVitalCaseData& caseData) {
    // The set, not the case, says whether it is a hell case, and the hours follow from it: a hell
    // set is refused by day and any other set by night.
    const bool isHell = caseSetData.CaseSetType == TrialVitalCaseSetType::Hell;
    if (!CanEnter(caseData, !isHell))
        return;
    _court.ForceCompleteStartTrialCinematic();
    AnalyticsUtil::OnTrialEvent(caseData.Id, KindOf(true), caseData.CaseMethod, "start");
    AudioManager::PlayMusic(AudioConfig::Instance().InvestigateBGM);
    // The set and the case are passed on by address and kept for the whole hearing, so they have
    // to be table rows and not temporaries.
    _caseEnter = Start(ProcessCaseEnter(&caseSetData, &caseData, isHell));
}

void TrialManager::EnterCase(const TrialGeneralCaseData& caseData) {
    if (!CanEnter(caseData, true))
        return;
    _court.ForceCompleteStartTrialCinematic();
    AnalyticsUtil::OnTrialEvent(caseData.Id, KindOf(false), caseData.CaseMethod, "start");
    AudioManager::PlayMusic(AudioConfig::Instance().InvestigateBGM);
    // The null set marks a side case; ProcessCaseEnter tells the two kinds apart by it. Side cases
    // are heard in normal hours only.
    _caseEnter = Start(ProcessCaseEnter(nullptr, &caseData, false));
}

void TrialManager::EnterCaseAds(const VitalCaseSetData& caseSetData, const TrialVitalCaseData& caseData,
                                Engine::Callback<> onVideoSuccess) {
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::trialTimes,
                                       {this, [this, &caseSetData, &caseData, onVideoSuccess] {
                                            // Called before the entry, so that whatever it grants
                                            // is there when CanEnter looks for a permission. The
                                            // entry is checked only now, so an hour that ran out
                                            // during the video still refuses the case.
                                            onVideoSuccess();
                                            EnterCase(caseSetData, caseData);
                                        }});
}

void TrialManager::EnterCaseAds(const TrialGeneralCaseData& caseData, Engine::Callback<> onVideoSuccess) {
    // Here too the row is held by reference until the video ends, and the callback comes before
    // the entry.
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::trialTimes, {this, [this, &caseData, onVideoSuccess] {
                                                                      onVideoSuccess();
                                                                      EnterCase(caseData);
                                                                  }});
}

// Takes the player from the world into the hearing: it hides the main pages and the entry, notes
// the case, plays the cinematic, opens the dialogue page and starts the flow. What it switches
// here, ProcessCaseExit switches back, so a new step usually needs its counterpart there.
Engine::Routine TrialManager::ProcessCaseEnter(const VitalCaseSetData* set, const TrialCaseData* caseData,
                                               bool isHell) {
    // ProcessCaseExit enables it again with the same cause; the two have to stay a pair.
    PerformanceManager::DisableLod(LodDisableCause::TrialCaseCinematic);
    if (isHell)
        DayNightManager::Current()->SetHellEnbale(true);
    _isCurrHellCase = isHell;
    SetModelEntryVisible(false);
    UIManager::Instance()->ClosePage(UIPageID::MainPage);
    UIManager::Instance()->ClosePage(UIPageID::MainInfoBarPage);
    // Raised before the first wait, so that CanEnter refuses another case while the cinematic
    // still plays.
    _isTrialProcessing = true;
    // The two callbacks raise and lower the pause flag for the length of the hearing; the exit
    // disposes of the handler.
    _inCaseSimRunningHandler.Init({this, [this] { _isTrialCauseSimPause = true; }},
                                  {this, [this] { _isTrialCauseSimPause = false; }});
    _currProcessCaseSet = set;
    // The set decides which type the case is cast to, without any check at run time. A side case
    // passed with a set would be read as the wrong type.
    _currProcessVitalCase = set ? static_cast<const TrialVitalCaseData*>(caseData) : nullptr;
    _currProcessGeneralCase = set ? nullptr : static_cast<const TrialGeneralCaseData*>(caseData);
    // Nothing is owed yet; a won verdict puts the case's id here.
    _unsettledCaseId = -1;
    CameraManager::Instance()->SetTrialCamera(true);
    const TrialCaseFlowData& flow = TableManager::TbTrialCaseFlow().GetById(caseData->Id);
    // Not awaited, so the page is made and painted while the cinematic runs.
    Start(PaintDialogueAhead());
    co_await _court.EnterCaseCinematic(*caseData, isHell);

    _dialogueFlow =
        UIManager::Instance()->OpenPage<TrialDialogueFlowPanel>(UIPageID::TrialDialogueFlowPanel, true, true);
    if (!_dialogueFlow) {
        // Without its page the hearing cannot go on, so all that was set above is undone and the
        // player returns to the main page. No verdict fell, hence no captured actors.
        ProcessCaseExit(std::nullopt);
        co_return;
    }
    // Made anew for each hearing, as it is bound to this page, these actors and this flow. Its
    // callbacks bring the verdict, the investigations and the tutorial's signal back to the
    // manager.
    _currFlowReader = std::make_unique<TrialFlowReader>(*_dialogueFlow, caseData->RelevantActors, flow);
    _currFlowReader->onCloseCase = {this, &TrialManager::PlayerCloseCase};
    _currFlowReader->onEnterMiniGame = {this, &TrialManager::EnterMiniGame};
    _currFlowReader->onCanContinue = {this, &TrialManager::RaiseTutorialCanContinue};
    // The first lines are made and painted while the page waits, not in the frame that shows them.
    _dialogueFlow->PrepareLines(_currFlowReader->LinesAhead());
    co_await Engine::Seconds(kFirstCommandDelay);
    MoveCaseFlowNext();
}

void TrialManager::MoveCaseFlowNext() {
    // The reader is not cleared on exit, so it is this flag that keeps a late call from moving a
    // finished hearing on.
    if (!_isTrialProcessing)
        return;
    if (!_currFlowReader)
        return MLog::LogWarning("Trial", "判案解析器没有初始化");
    _currFlowReader->RunNext();
}

void TrialManager::ChooseCaseFlowOption(const PlayerOptionDataPatched& optionData) {
    // The same two guards as in MoveCaseFlowNext, for the same late calls.
    if (!_isTrialProcessing)
        return;
    if (!_currFlowReader)
        return MLog::LogWarning("Trial", "判案解析器没有初始化");
    _currFlowReader->ChooseOption(optionData);
}

void TrialManager::EnterMiniGame(int miniGameID) {
    // The reader's callback is an ordinary call, so the waiting is done in a routine of its own.
    Start(RunEnterMiniGame(miniGameID));
}

// An investigation that cannot be had is left at once, so that the hearing goes on past it.
Engine::Routine TrialManager::RunEnterMiniGame(int miniGameID) {
    const TrialMiniGameData* row = TableManager::TbTrialMiniGame().GetOrDefault(miniGameID);
    if (!row) {
        Engine::Log::Error(Engine::Format("缺少ID为 {0} 的小游戏数据，请检查小游戏配置表中的数据", miniGameID));
        // The exit also moves the flow on, so a missing row skips the investigation and does not
        // stop the hearing.
        co_await ExitMiniGame();
        co_return;
    }
    _isMiniGameProcessing = true;
    // Taps are refused before the fade begins, so that no line can be moved on under it; the page
    // itself vanishes only when the fade is over.
    if (_dialogueFlow)
        _dialogueFlow->SetInteractable(false);
    co_await CameraManager::Instance()->FadeTrialCamera(false, kMiniGameFadeOutSeconds);
    if (_dialogueFlow)
        _dialogueFlow->SetVisible(false);
    if (!StartMiniGameScene(*row))
        co_await ExitMiniGame();
}

// A scene that cannot be made is logged and passed over, so that nobody is left before a dark screen.
bool TrialManager::StartMiniGameScene(const TrialMiniGameData& row) {
    // Held for the whole investigation. A failed start needs no release of its own, as its caller
    // goes through ExitMiniGame and so through EndMiniGameScene.
    DayNightManager::Current()->LockMiddleDay = true;
    const Engine::Template source(row.ResPath);
    const Engine::Ref<Engine::SceneObject> game = source.Exists() ? Engine::Instantiate(source) : nullptr;
    // Three failures end in the same null: no template, no object made from it, or no controller
    // on the object.
    _currMiniGameController = game ? game->GetComponent<TrialMiniGameController>() : nullptr;
    if (!_currMiniGameController) {
        Engine::Log::Error(Engine::Format("Investigation {0} has no scene at {1}", row.Id, row.ResPath));
        // An object made without a controller would otherwise stay in the scene, as nothing keeps
        // hold of it.
        if (game)
            game->Destroy();
        return false;
    }
    game->SetPosition(kMiniGamePlace);
    _currMiniGameController->Init(row);
    // Run on the controller, so that the routine belongs to the investigation's own object.
    _currMiniGameController->Start(_currMiniGameController->OnGameEnter(row));
    return true;
}

Engine::Routine TrialManager::EndMiniGameScene() {
    // A reference of its own keeps hold of this scene while the member may change during the wait.
    // It is tested again after the wait, as the object may have gone by then.
    if (const Engine::Ref<TrialMiniGameController> game = _currMiniGameController) {
        co_await game->OnGameExit();
        if (game)
            game->Object().Destroy();
    }
    // Reached with or without a scene, so a failed start also gives the lighting back.
    _currMiniGameController = nullptr;
    if (const auto lighting = DayNightManager::Current())
        lighting->LockMiddleDay = false;
}

// Returns from an investigation to the hearing, after its result, after a skip or after a failed
// start. The order matters: the scene is removed first, the flow moves on while the picture is
// still dark, so that the next line is there when it returns, and taps are accepted only after the
// fade.
Engine::Routine TrialManager::ExitMiniGame() {
    if (_isMiniGameDebug) {
        co_await ExitMiniGameDebug();
        co_return;
    }
    co_await EndMiniGameScene();
    if (_dialogueFlow)
        _dialogueFlow->SetVisible(true);
    MoveCaseFlowNext();
    co_await CameraManager::Instance()->FadeTrialCamera(true, kMiniGameFadeInSeconds);
    if (_dialogueFlow)
        _dialogueFlow->SetInteractable(true);
    _isMiniGameProcessing = false;
    // Sent last, when the dialogue takes taps again and the tutorial can point at it.
    RaiseTutorialCanContinue();
}

void TrialManager::ApplyMiniGameAdsReward() {
    // The video's reward may come when no investigation is running; there is then nothing to skip.
    if (!_currMiniGameController)
        return;
    _currMiniGameController->RunGameResult();
    // Only a main case sends the skip event; a side case leaves the pointer null.
    if (_currProcessVitalCase)
        AnalyticsUtil::OnTrialEvent(_currProcessVitalCase->Id, "main", _currProcessVitalCase->CaseMethod, "skip");
}

// The verdict. It hides the dialogue, opens the result and hands it the ways out. A win pays
// nothing yet but marks the case as owed; a loss is reported to analytics at once, while a success
// is reported when it is settled.
void TrialManager::PlayerCloseCase(bool isSucc, std::optional<std::vector<int>> captureActorIDs) {
    const TrialCaseData* caseData = CurrentCase();
    if (!_isTrialProcessing || !caseData)
        return;
    const bool isVital = _currProcessVitalCase != nullptr;
    // Kept until the player has chosen on the result page, since the exit's cinematic needs the
    // list.
    _captureActorIDCache = std::move(captureActorIDs);
    if (_dialogueFlow)
        _dialogueFlow->SetVisible(false);
    UIManager::Instance()->OpenPage(UIPageID::MainInfoBarPage);
    _resultPopup = UIManager::Instance()->OpenPage<TrialResultPopup>(UIPageID::TrialResultPopup);
    if (!_resultPopup)
        return;
    if (isSucc) {
        // From here SettleSuccess will pay this case, and only once.
        _unsettledCaseId = caseData->Id;
        _resultPopup->SetDataSucc(isVital, caseData->CaseSuccDesc, caseData->RewardList,
                                  {this, &TrialManager::OnCaseCloseSuccGet},
                                  {this, [this, isVital] { OnCaseCloseSuccDouble(isVital); }}, caseData->Id);
    } else {
        AnalyticsUtil::OnTrialEvent(caseData->Id, KindOf(isVital), caseData->CaseMethod, "failed");
        _resultPopup->SetDataFail(isVital, caseData->CaseFailDesc, {this, &TrialManager::OnCaseCloseFailGiveUp},
                                  {this, [this, isVital] { OnCaseCloseFailReTry(isVital); }});
    }
}

// Everything that a won case changes is saved together, the rank's count of cases included.
void TrialManager::SettleSuccess() {
    const TrialCaseData* caseData = CurrentCase();
    // Lets a won case through once. With case 1002 owed the first call passes and clears the id; a
    // second finds -1 and returns.
    if (!caseData || _unsettledCaseId != caseData->Id)
        return;
    // Cleared before anything is paid, so that a call arriving from the steps below finds nothing
    // owed.
    _unsettledCaseId = -1;
    const bool isVital = _currProcessVitalCase != nullptr;
    // Lives to the end of the function, so the closing message is sent within the transaction too.
    const ScopedTransaction transaction(ETransactionName::TrialCaseDataChange);
    // A debug run pays the rewards but leaves progress, permissions, counters and analytics alone.
    if (_isCaseRunningInDebugMode) {
        ApplyReward(caseData->RewardList, !isVital);
    } else {
        if (isVital) {
            RecordCaseProgress(*_currProcessCaseSet, *_currProcessVitalCase);
            _court.ReplenishLitigantActor();
        } else
            RecordCaseProgress(*_currProcessGeneralCase);
        // The permission checked on entry is spent here, at the end of the case.
        _permissionHandler->AutoConsumePermission();
        ApplyReward(caseData->RewardList, !isVital);
        if (isVital) {
            ++VitalCaseSucceed;
            SetVitalTrialSucceed(currLvVitalCaseSucceed + 1);
        } else {
            ++GeneralCaseSucceed;
            SetGeneralTrialSucceed(currLvGeneralCaseSucceed + 1);
        }
        AccountManager::Instance()->AddOfficerCase();
        AnalyticsUtil::OnTrialEvent(caseData->Id, KindOf(isVital), caseData->CaseMethod, "success");
    }
    if (isVital)
        Messages::OnTrialVitalCaseClose.Broadcast();
    else
        Messages::OnTrialGeneralCaseClose.Broadcast(true);
}

void TrialManager::OnCaseCloseSuccGet() {
    // Has to come before the exit, which clears the current case and the owed id that it reads.
    SettleSuccess();
    ProcessCaseExit(_captureActorIDCache);
}

void TrialManager::OnCaseCloseSuccDouble(bool isVitalCase) {
    const TrialCaseData* caseData = CurrentCase();
    if (!caseData)
        return;
    // The id is captured and not the case, since the player may have collected and left, or begun
    // another case, before the video's reward arrives.
    const int caseId = caseData->Id;
    AdMgr::Instance()->ShowRewardVideo(isVitalCase ? VideoSceneId::trialVital : VideoSceneId::trialGeneral,
                                       {this, [this, caseId] {
                                            // A video that rewards after the case was collected pays nothing more.
                                            if (_unsettledCaseId != caseId)
                                                return;
                                            SettleSuccess();
                                            ApplyDoubleReward();
                                        }});
}

// Pays a list of rewards and remembers it, so that ApplyDoubleReward can pay the same list once
// more. Opening the transaction is left to the callers.
void TrialManager::ApplyReward(const std::vector<TrialReward>& rewards, bool isGeneral) {
    AccountManager& account = *AccountManager::Instance();
    for (const TrialReward& reward : rewards) {
        switch (reward.RewardType) {
        case TrialRewardType::Cash:
            account.AddCurrLevelCash(reward.Amount);
            break;
        case TrialRewardType::Gem:
            account.AddGem(reward.Amount);
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "yuanbao", "Prison_AddGem", reward.Amount);
            break;
        case TrialRewardType::Exp: {
            const int exp = isGeneral ? GeneralCaseExp(reward.Amount) : reward.Amount;
            // Read before the addition, as the event reports the experience on both sides of it.
            const int before = account.OfficerExp();
            account.AddExp(exp);
            AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "exp",
                                            isGeneral ? "SpuCase_rAddExp" : "MainCase_AddExp", exp,
                                            account.OfficerExp(), before);
            break;
        }
        }
    }
    // The amounts are stored unscaled together with the side-case flag, so a second payment scales
    // them afresh and not twice over.
    _lastApplyedRewards = rewards;
    _isLastRewardGeneral = isGeneral;
    _hasLastReward = true;
}

// Pays the last list a second time on top of the settlement: 100 cash settled and 100 here make
// 200.
void TrialManager::ApplyDoubleReward() {
    if (!_hasLastReward)
        return;
    {
        const ScopedTransaction transaction(ETransactionName::TrialCaseDataChange);
        // A copy, because ApplyReward writes the member while it still holds the list it was
        // given.
        const std::vector<TrialReward> rewards = _lastApplyedRewards;
        ApplyReward(rewards, _isLastRewardGeneral);
    }
    ProcessCaseExit(_captureActorIDCache);
    // Sent after the exit; the result popup answers with the flights, which it draws from its own
    // copy of the rewards.
    Messages::OnDoubleGain.Broadcast();
}

void TrialManager::OnCaseCloseFailGiveUp() {
    // Only a side case can be given up; in a main case the pointer is null and nothing happens.
    if (!_currProcessGeneralCase)
        return;
    // Kept before the exit forgets the case.
    const TrialGeneralCaseData& caseData = *_currProcessGeneralCase;
    {
        const ScopedTransaction transaction(ETransactionName::TrialCaseDataChange);
        Messages::OnTrialGeneralCaseClose.Broadcast(false);
        // Giving up uses the case up as a win does: it is recorded and costs its permission, but
        // brings no rewards and no count of successes. The message's false tells listeners so.
        RecordCaseProgress(caseData);
        _permissionHandler->AutoConsumePermission();
    }
    ProcessCaseExit(_captureActorIDCache);
    AnalyticsUtil::OnTrialEvent(caseData.Id, KindOf(false), caseData.CaseMethod, "quit");
}

void TrialManager::OnCaseCloseFailReTry(bool isVital) {
    const TrialCaseData* caseData = CurrentCase();
    if (!caseData)
        return;
    if (isVital) {
        // A main case is heard again for nothing and needs no video.
        ReTryCase();
        AnalyticsUtil::OnTrialEvent(caseData->Id, KindOf(true), caseData->CaseMethod, "revive");
        return;
    }
    const int caseId = caseData->Id;
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::trialReselect,
                                       {this, [this, caseId] {
                                            // The hearing may have ended or changed during the
                                            // video, so only the case that asked for the retry is
                                            // reopened.
                                            const TrialCaseData* running = CurrentCase();
                                            if (!running || running->Id != caseId)
                                                return;
                                            ReTryCase();
                                            AnalyticsUtil::OnTrialEvent(caseId, KindOf(false), running->CaseMethod,
                                                                        "revive");
                                        }});
}

// The options of the last question come back, with those chosen greyed; the verdict's lines would leave none. The top
// bar came with the result for the reward's flight; it leaves with it, as it left when the hearing began, so that it
// stands over neither the hearing nor a search and its buttons cannot lead out of the case.
void TrialManager::ReTryCase() {
    if (_resultPopup)
        UIManager::Instance()->ClosePage(UIPageID::TrialResultPopup);
    UIManager::Instance()->ClosePage(UIPageID::MainInfoBarPage);
    if (_dialogueFlow)
        _dialogueFlow->SetVisible(true);
    // The same reader goes on, with the hearing still marked as running; neither the cinematic nor
    // the entry checks are repeated.
    if (_currFlowReader)
        _currFlowReader->ReopenLastOptions();
}

// Ends a hearing whichever way it went: collected, doubled, given up, or never begun for want of
// its page. It reverses ProcessCaseEnter, and anything that still needs the current case has to
// read it before this call.
void TrialManager::ProcessCaseExit(std::optional<std::vector<int>> captureActorIDs) {
    PerformanceManager::EnableLod(LodDisableCause::TrialCaseCinematic);
    if (_isCurrHellCase)
        DayNightManager::Current()->SetHellEnbale(false);
    AudioManager::PlayMusic(AudioConfig::Instance().GetRandomMusic());
    CameraManager::Instance()->SetTrialCamera(false);
    // Collecting and giving up close the popup before they call back, so it may be shut already.
    if (_resultPopup && UIManager::Instance()->IsPageOpen(UIPageID::TrialResultPopup))
        UIManager::Instance()->ClosePage(UIPageID::TrialResultPopup);
    UIManager::Instance()->ClosePage(UIPageID::TrialDialogueFlowPanel);
    // Needs the hell flag, which is why the flags and pointers are cleared only below it.
    _court.ExitCaseCinematic(captureActorIDs, _isCurrHellCase);
    // From here CanEnter accepts a new case, and late calls to the flow are ignored.
    _isTrialProcessing = false;
    _inCaseSimRunningHandler.Dispose();
    _currProcessCaseSet = nullptr;
    _currProcessVitalCase = nullptr;
    _currProcessGeneralCase = nullptr;
    _isCurrHellCase = false;
    _isCaseRunningInDebugMode = false;
    _unsettledCaseId = -1;
    SetModelEntryVisible(true);
    UIManager::Instance()->OpenPage(UIPageID::MainPage);
    RaiseTutorialCanContinue();
}

void TrialManager::SetModelEntryVisible(bool bValue) {
    // There may be no entry in the scene; hearings run without one.
    if (!_trialEntry)
        return;
    if (bValue)
        _trialEntry->Show();
    else
        _trialEntry->Hide();
}

void TrialManager::PlayLitigantTalk(const DialogueLine& line) {
    _court.PlayLitigantTalk(line);
}

void TrialManager::StopLitigantTalk() {
    _court.StopLitigantTalk();
}

} // namespace Gaolwick
