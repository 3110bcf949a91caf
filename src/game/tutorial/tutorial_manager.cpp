#include "game/tutorial/tutorial_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/tasks/async.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/build_config.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/presentation/performance/performance_manager.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/release_from_prison_context.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_attributes.h"
#include "game/tutorial/tutorial_dialog.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(TutorialManager);

namespace {

/// Outside any run, so that a restart keeps it.
std::optional<bool>& TutorialSwitch() {
    static std::optional<bool> isOn;
    return isOn;
}

constexpr float kHomingSeconds = 2;
constexpr float kHomingFadeSeconds = 0.5f;

Ref<OrthoCamera> LevelCamera() {
    const Ref<MainCameraController> controller = CameraManager::Instance()->CurrLevelCameraController();
    return Need(controller, "the prison's camera").GetOrthoCamera();
}

/// What stops one of the tasks of `Parallel`, and its main task, which that stops too.
struct ParallelFault {
    std::exception_ptr fault;
    TaskHandle main;
};

/// Runs a task of `Parallel`, and hands what stops it to the script.
Routine KeepFault(Routine task, std::shared_ptr<ParallelFault> shared) {
    try {
        co_await std::move(task);
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        if (!shared->fault)
            shared->fault = std::current_exception();
        shared->main.Stop();
    }
}

} // namespace

void SetTutorialSwitch(std::optional<bool> isOn) {
    TutorialSwitch() = isOn;
}

// Queries

bool TutorialManager::IsGuideCompleted(GuideId guideId) {
    const Ref<TutorialManager> manager = Instance();
    if (guideId == GuideId::WhackMole)
        return false;
    return !manager || !manager->EnableTutorial || manager->_completedGuideList.contains(guideId);
}

bool TutorialManager::IsGuideRunning() {
    const Ref<TutorialManager> manager = Instance();
    return manager && manager->_currentGuide.has_value();
}

bool TutorialManager::IsGuideRunning(GuideId guideId) {
    const Ref<TutorialManager> manager = Instance();
    return manager && manager->_currentGuide == guideId;
}

bool TutorialManager::IsGuideStepCompleted(GuideStep guideStep) {
    const Ref<TutorialManager> manager = Instance();
    return manager && manager->_currentGuideStep &&
           static_cast<int>(*manager->_currentGuideStep) >= static_cast<int>(guideStep);
}

bool TutorialManager::TryGetGuideCompleteDay(GuideId guideId, int& guideCompleteDay) {
    const Ref<TutorialManager> manager = Instance();
    const int* day = manager ? manager->_guideCompleteDay.Find(guideId) : nullptr;
    guideCompleteDay = day ? *day : -1;
    return day != nullptr;
}

bool TutorialManager::ShouldSimulateAI() {
    const Ref<TutorialManager> manager = Instance();
    return !manager || !(manager->_pauseGame || manager->_pauseGame_Dialog || manager->_pauseAISimulate ||
                         manager->_pauseAISimulate_Dialog);
}

bool TutorialManager::IsLeftToPlayer() {
    const Ref<TutorialManager> manager = Instance();
    if (!manager || !manager->_currentGuide || manager->BlockRaycasterUi->IsActiveSelf())
        return false;
    const Ref<TutorialDialogManager> dialog = TutorialDialogManager::Instance();
    const Ref<TutorialInputManager> input = TutorialInputManager::Instance();
    const Ref<TutorialTipManager> tip = TutorialTipManager::Instance();
    return !(dialog && dialog->IsOpen()) && !(input && input->Object().IsActiveSelf()) && !(tip && tip->IsWaiting());
}

bool TutorialManager::IsMainScreenReady() {
    return UIManager::Instance()->IsMainScreenTopmost() && UIManager::Instance()->IsPageOpen(UIPageID::MainPage);
}

// Life cycle

void TutorialManager::Load(const GameRecord& record) {
    EnableTutorial = TutorialSwitch().value_or(TutorialConfig::Instance().EnableTutorial);
    _completedGuideList.clear();
    _guideCompleteDay = {};
    if (record.IsNewGame())
        return;
    _completedGuideList.insert(record.CompletedGuide.begin(), record.CompletedGuide.end());
    _guideCompleteDay = record.GuideCompleteDay;
    _whackMoleGuideCompleted = {record.WhackMoleGuideCompleted.begin(), record.WhackMoleGuideCompleted.end()};
    MarkPassedGoals(record);
}

namespace {

/// Whether an item of a built room of that kind has been upgraded, in any prison.
bool HasUpgradedRoom(const GameRecord& record, PrisonRoomType type) {
    for (const PrisonRoomInstance& room : TableManager::TbPrisonRoomInstance().DataList()) {
        const RoomRecordData* saved = record._roomRecordData.Find(room.Id);
        if (!room.PrototypeId_Ref || room.PrototypeId_Ref->Type != type || !saved ||
            saved->State != RoomState::Unlocked)
            continue;
        for (const int item : room.ItemInstanceList)
            if (const ItemRecordData* kept = record._itemRecordData.Find(item); kept && kept->Level > 1)
                return true;
    }
    return false;
}

} // namespace

// A save written while the guides were off lists only the comic, which every entry into a prison marks as seen, and
// no day on which a guide was completed: a guide that ends records one. Each guide whose goal such a save has plainly
// passed counts as completed, so that nobody is led through a first day that lies behind them.
void TutorialManager::MarkPassedGoals(const GameRecord& record) {
    const bool isFromUnguidedGame =
        record.GuideCompleteDay.IsEmpty() &&
        std::ranges::all_of(record.CompletedGuide, [](GuideId id) { return id == GuideId::Comic; });
    if (!EnableTutorial || !isFromUnguidedGame)
        return;
    const TutorialConfig& config = TutorialConfig::Instance();
    const GameLevelRecordData* first = record.gameLevelRecordData.Find(1);
    const bool isPastEventHour =
        record.levelProgress > 1 || (first && (first->GameDay > 0 || first->GameHour > config.Event_TriggerTime_Hour));
    const bool hasHeardCases = record.VitalCaseSucceed > 0 || record.GeneralCaseSucceed > 0 ||
                               !record.VitalCasePassedDic.IsEmpty() || !record.GeneralCasePassedDic.IsEmpty();
    const std::pair<GuideId, bool> passed[] = {
        {GuideId::Comic, true},
        // Its carriage came within the first minute, and the opening cannot begin again in a running prison.
        {GuideId::Simulation, true},
        {GuideId::PrisonEvent, isPastEventHour},
        // Fights come after the first incident; a warden who has had his has seen one.
        {GuideId::Penalty, isPastEventHour},
        {GuideId::HoldJailer, record.officerLevel >= config.HoldJailer_UnlockLevel},
        {GuideId::OfficerLevelUp, record.officerLevel > 1},
        {GuideId::SwitchMap, record.levelProgress > 1},
        {GuideId::ReleasePrisoner, record.officerPrisonerMoralize > 0},
        // Its guide leads to the storehouse and the water station, to upgrade them.
        {GuideId::WoodAndWater, record.levelProgress > 1 || (HasUpgradedRoom(record, PrisonRoomType::Storehouse) &&
                                                             HasUpgradedRoom(record, PrisonRoomType::WaterStation))},
        // The court opens only through its guide, which would lock it again for a warden who has sat in it.
        {GuideId::Trial, hasHeardCases},
        {GuideId::OfficialBusiness, !record.OfficialBusiness.FinishedPriorityOfficialEventIds.empty()},
    };
    for (const auto& [guide, isPassed] : passed)
        if (isPassed)
            _completedGuideList.insert(guide);
    // The court's guide waits for a later day than the first incident's, which came on the first day, or, where it
    // follows the opening, than the opening's, which was that day too.
    _guideCompleteDay[GuideId::Simulation] = 0;
    if (isPastEventHour)
        _guideCompleteDay[GuideId::PrisonEvent] = 0;
}

void TutorialManager::Save(GameRecord& record) const {
    record.CompletedGuide.assign(_completedGuideList.begin(), _completedGuideList.end());
    record.GuideCompleteDay = _guideCompleteDay;
    record.WhackMoleGuideCompleted.assign(_whackMoleGuideCompleted.begin(), _whackMoleGuideCompleted.end());
}

void TutorialManager::Init() {
    _config = &TutorialConfig::Instance();
    if (!_canvas) {
        _canvas = Instantiate("ui/TutorialCanvas", Object(), Activation::Active);
        BlockRaycasterUi = _canvas->Find("BlockRaycasterUi");
        BlockRaycasterScene = _canvas->Find("BlockRaycasterScene");
    }
    if (BuildConfig::Instance().Debug && !std::exchange(_isDebugRegistered, true))
        GMManager::AddCategoryDebug("教程", {this, &TutorialManager::RegisterGMHelper});
    SimGameTimer::Instance()->AddHourListener({this, &TutorialManager::TryStartGuide_PrisonEvent});
    Messages::OnLoadingComplete.AddListener(this, &TutorialManager::ComicReady);
    Messages::OnCostAttributeChange.AddListener(this, &TutorialManager::TryStartGuide_WoodAndWater);
    Messages::OnItemUpgrade.AddListener(this, [this](auto&&...) { ++_upgradesSeen; });
}

// The console's page: which guide runs, at which step, and which are done.
void TutorialManager::RegisterGMHelper() {
    DebugGui::Label(Format("引导开关：{0}", EnableTutorial ? "开" : "关"));
    DebugGui::Label(Format("当前引导：{0}", _currentGuide ? EnumName(*_currentGuide) : std::string("无")));
    DebugGui::Label(Format("当前步骤：{0}", _currentGuideStep ? std::to_string(static_cast<int>(*_currentGuideStep))
                                                              : std::string("无")));
    std::string done;
    for (const GuideId guide : _completedGuideList)
        done += (done.empty() ? "" : ", ") + EnumName(guide);
    DebugGui::Label(Format("已完成：{0}", done.empty() ? std::string("无") : done));
}

// The engine

// A second guide never takes over from a running one: that one would be marked done in its place.
void TutorialManager::StartGuide(GuideId guideId, GuideStep beginStep) {
    if (_currentGuide)
        throw GuideError(EnumName(guideId) + " cannot begin while " + EnumName(*_currentGuide) + " runs");
    _currentGuide = guideId;
    _currentGuideStep = beginStep;
    PerformanceManager::DisableLod(LodDisableCause::Tutorial);
    if (const Ref<RecordManager> records = RecordManager::Current())
        records->BeginTransaction(ETransactionName::FinishGuide);
    Messages::OnStartGuide.Broadcast(guideId);
}

void TutorialManager::SetGuideStep(GuideStep guideStep) {
    _currentGuideStep = guideStep;
}

void TutorialManager::LiftEverything() {
    PerformanceManager::EnableLod(LodDisableCause::Tutorial);
    _pauseGame_Dialog = false;
    DisableCameraInput(false);
    BlockRaycasterUi->SetActive(false);
    BlockRaycasterScene->SetActive(false);
    TutorialInputManager::Instance()->Hide();
    TutorialMaskManager::Instance()->Hide();
    TutorialTipManager::Instance()->Hide();
    for (const std::shared_ptr<TutorialUiControl>& control : TutorialUiControl::AllControls())
        control->Release();
    TutorialUiControl::AllControls().clear();
}

void TutorialManager::EndGuide() {
    if (!_currentGuide)
        return;
    LiftEverything();
    const GuideId id = *_currentGuide;
    _currentGuide.reset();
    _currentGuideStep.reset();
    _completedGuideList.insert(id);
    _pauseGame = false;
    UpdatePauseGameState();
    _pauseAISimulate = false;
    Messages::OnEndGuide.Broadcast(id);
    if (!_guideCompleteDay.Find(id))
        _guideCompleteDay[id] = SimGameTimer::Instance()->GameDay();
    if (const Ref<RecordManager> records = RecordManager::Current())
        records->Commit(ETransactionName::FinishGuide);
}

// The guide stops, but counts as not done: the next run offers it again. What it changed is saved with the next save,
// as any change outside a guide would be.
void TutorialManager::AbandonGuide(GuideId guideId, const std::string& reason) {
    Log::Error("The guide " + EnumName(guideId) + " stopped: " + reason);
    _abandoned.insert(guideId);
    if (_currentGuide != guideId)
        return;
    LiftEverything();
    TutorialDialogManager::Instance()->Object().SetActive(false);
    _currentGuide.reset();
    _currentGuideStep.reset();
    _pauseGame = false;
    _pauseAISimulate = false;
    _pauseAISimulate_Dialog = false;
    UpdatePauseGameState();
    Messages::OnEndGuide.Broadcast(guideId);
    if (const Ref<RecordManager> records = RecordManager::Current())
        records->Commit(ETransactionName::FinishGuide);
}

void TutorialManager::PauseGame() {
    _pauseGame = true;
    UpdatePauseGameState();
}

void TutorialManager::StartGame() {
    _pauseGame = false;
    UpdatePauseGameState();
}

void TutorialManager::UpdatePauseGameState() {
    if (_pauseGame || _pauseGame_Dialog)
        AppUtil::PauseGame(PauseGameCause::Tutorial);
    else
        AppUtil::StartGame(PauseGameCause::Tutorial);
}

void TutorialManager::DisableCameraInput(bool isDisable) {
    if (const Ref<MainCameraController> controller = CameraManager::Instance()->CurrLevelCameraController())
        controller->GetOrthoCamera()->isDisableInput = isDisable;
}

void TutorialManager::BlockGameRaycaster(bool inBlock) {
    BlockRaycasterUi->SetActive(inBlock);
}

bool TutorialManager::MayStart(GuideId guideId) const {
    return !_currentGuide && !IsGuideCompleted(guideId) && !_abandoned.contains(guideId);
}

void TutorialManager::RunGuide(GuideId guideId, Routine script) {
    _script = Start(Guarded(guideId, std::move(script)));
}

Routine TutorialManager::Guarded(GuideId guideId, Routine script) {
    // An actor or a page that has gone while the script held it is as missing as one never found.
    std::optional<std::string> fault;
    try {
        co_await std::move(script);
    } catch (const Cancelled&) {
        throw;
    } catch (const Error& error) {
        fault = error.what();
    } catch (const GuideError& error) {
        fault = error.what();
    }
    if (fault)
        AbandonGuide(guideId, *fault);
}

// The steps

Routine TutorialManager::Dialog(const TutorialDialog& inConfig, bool onlyPauseAISimulate) {
    if (inConfig.DelayTime > 0)
        co_await RealSeconds(inConfig.DelayTime);
    _pauseAISimulate_Dialog = onlyPauseAISimulate;
    _pauseGame_Dialog = !onlyPauseAISimulate;
    UpdatePauseGameState();
    static const TutorialDialog unwritten{.DialogList = {{.IDT = "没有配置对话！！！"}}};
    co_await TutorialDialogManager::Instance()->StartDialog(inConfig.DialogList.empty() ? unwritten : inConfig);
    _pauseAISimulate_Dialog = false;
    _pauseGame_Dialog = false;
    UpdatePauseGameState();
}

Routine TutorialManager::CameraFollow(const TutorialCameraFollow& inConfig, Ref<SceneObject> target,
                                      std::function<bool()> isStopFollow) {
    const Ref<OrthoCamera> camera = LevelCamera();
    Vec3 residualOffset = target->Position() + inConfig.Offset - camera->FinalOffset();
    float residualSize = inConfig.CameraSize - camera->Size();
    double elapsed = 0;
    while (!isStopFollow()) {
        if (!target)
            throw GuideError("the actor that the camera follows");
        const float v =
            inConfig.Duration > 0 ? Evaluate(inConfig.EaseType, static_cast<float>(elapsed / inConfig.Duration)) : 1;
        residualOffset = glm::mix(residualOffset, Vec3(0), v);
        residualSize = std::lerp(residualSize, 0.0f, v);
        camera->DirectSet(target->Position() + inConfig.Offset - residualOffset, inConfig.CameraSize - residualSize);
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
}

Routine TutorialManager::MoveCameraPosition(const TutorialMoveCameraPosition& inConfig) {
    const Ref<MainCameraController> controller = CameraManager::Instance()->CurrLevelCameraController();
    Need(controller, "the prison's camera")
        .FocusOnPosition(inConfig.Position, inConfig.CameraSize, inConfig.Duration, inConfig.EaseType);
    const Ref<OrthoCamera> camera = controller->GetOrthoCamera();
    co_await Until([camera] { return !camera || !camera->DisableMoves(); });
    co_await NextFrame();
    co_await NextFrame();
}

void TutorialManager::SetCameraPosition(const TutorialCameraPosition& inConfig) {
    LevelCamera()->DirectSet(inConfig.Position, inConfig.CameraSize);
}

// A fault in any of the tasks is the script's: it stops them all, and goes on up to the guide.
Routine TutorialManager::Parallel(Routine mainTask, std::vector<Routine> subTasks) {
    const auto shared = std::make_shared<ParallelFault>();
    shared->main = Start(KeepFault(std::move(mainTask), shared));
    std::vector<TaskHandle> running;
    for (Routine& sub : subTasks)
        running.push_back(Start(KeepFault(std::move(sub), shared)));
    co_await shared->main;
    for (const TaskHandle& task : running)
        task.Stop();
    if (shared->fault)
        std::rethrow_exception(shared->fault);
}

Routine TutorialManager::PlayHomingAnim(std::shared_ptr<TutorialUiControl> target, Ref<RectTransform> maskRect,
                                        float delayMove) {
    if (!target->TargetUI())
        co_return;
    const Ref<SceneObject> object = target->TargetUI();
    const Vec3 home = object->Position();
    const Vec2 screen = _canvas->GetComponent<RectTransform>()->ScreenRect().Center();
    const Vec3 centre(screen, home.z);
    object->SetPosition(centre);
    TutorialMaskManager::Instance()->Show();
    const Ref<TutorialMaskArea> hole = TutorialMaskManager::Instance()->Emphasize(Need(maskRect, "a mask's target"));
    co_await target->Show(kHomingFadeSeconds);
    co_await RealSeconds(delayMove);
    double elapsed = 0;
    while (true) {
        if (!object)
            co_return;
        const float v = Evaluate(Ease::InOutSine, static_cast<float>(elapsed / kHomingSeconds));
        object->SetPosition(glm::mix(centre, home, v));
        if (maskRect)
            hole->UpdateRect(*maskRect);
        if (v >= 1)
            break;
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
}

Routine TutorialManager::Click(Ref<SceneObject> target, const TutorialFingerConfig& finger) {
    TutorialInputManager::Instance()->Show();
    const Ref<TutorialButton> button =
        TutorialInputManager::Instance()->AddClickAreaAndSync(Ref(&Need(target, "a control to tap")));
    button->ShowFinger(finger);
    co_await button->WaitClick();
}

Routine TutorialManager::ClickArea(Rect area, const TutorialFingerConfig& finger) {
    TutorialInputManager::Instance()->Show();
    const Ref<TutorialButton> button = TutorialInputManager::Instance()->AddClickArea(area);
    button->ShowFinger(finger);
    co_await button->WaitClick();
}

std::shared_ptr<TutorialUiControl> TutorialManager::HideUi(const MaybeRef<SceneObject>& target) {
    const std::shared_ptr<TutorialUiControl> control = TutorialUiControl::Create(target);
    control->Hide();
    return control;
}

// The triggers

void TutorialManager::TryStartGuide_Comic() {
    if (!IsGuideCompleted(GuideId::Comic) && !_abandoned.contains(GuideId::Comic))
        RunGuide(GuideId::Comic, RunGuide_Comic());
    else
        _completedGuideList.insert(GuideId::Comic);
}

void TutorialManager::TryStartGuide_Simulation() {
    if (MayStart(GuideId::Simulation))
        RunGuide(GuideId::Simulation, RunGuide_Simulation());
}

void TutorialManager::TryStartGuide_OfficerLevelUp() {
    if (LevelUpTask.GetFiber() || IsGuideRunning(GuideId::OfficerLevelUp) || IsGuideCompleted(GuideId::OfficerLevelUp))
        return;
    LevelUpTask = Start(WaitForStartGuide_OfficerLevelUp());
}

Routine TutorialManager::WaitForStartGuide_OfficerLevelUp() {
    co_await Until([this] {
        return AccountManager::Instance()->CanLevelUp() && MayStart(GuideId::OfficerLevelUp) &&
               UIManager::Instance()->IsMainScreenTopmost() && UIManager::Instance()->IsPageOpen(UIPageID::MainPage);
    });
    RunGuide(GuideId::OfficerLevelUp, RunGuide_OfficerLevelUp());
}

void TutorialManager::TryStartGuide_ReleasePrisoner() {
    if (IsGuideCompleted(GuideId::ReleasePrisoner) || std::exchange(IsTryStartReleasePrisoner, true))
        return;
    Start(WaitForStartReleasePrisoner());
}

Routine TutorialManager::WaitForStartReleasePrisoner() {
    co_await Until([this] {
        return MayStart(GuideId::ReleasePrisoner) && UIManager::Instance()->IsMainScreenTopmost() &&
               UIManager::Instance()->IsPageOpen(UIPageID::MainPage) && ReleasePrisonAmount() > 0;
    });
    RunGuide(GuideId::ReleasePrisoner, RunGuide_ReleasePrisoner());
}

int TutorialManager::ReleasePrisonAmount() const {
    const Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    if (!prisoners)
        return 0;
    return static_cast<int>(std::ranges::count_if(prisoners->AllReleasePrisoner(), [](const auto& release) {
        return release->Prisoner && release->Prisoner->CanBeRelease();
    }));
}

bool TutorialManager::SwitchMapEnterCheck() const {
    const auto stayed = [](UIPageID id) { return UIManager::Instance()->GetPageStayTime(id) > 0.5f; };
    return AccountManager::Instance()->OfficerLevel() >= _config->SwitchMap_level &&
           UIManager::Instance()->IsMainScreenTopmost() &&
           (stayed(UIPageID::MainPage) || stayed(UIPageID::MainInfoBarPage)) && !IsGuideRunning();
}

Routine TutorialManager::TryStartGuide_SwitchMap() {
    const Ref<TutorialManager> self = Instance();
    while (true) {
        if (IsGuideRunning(GuideId::SwitchMap) || IsGuideCompleted(GuideId::SwitchMap))
            co_return;
        // A warden who has gone to the second prison by himself has nothing left to be shown.
        if (AccountManager::Instance()->LevelProgress() > 1) {
            self->_completedGuideList.insert(GuideId::SwitchMap);
            co_return;
        }
        if (self->SwitchMapEnterCheck() && self->MayStart(GuideId::SwitchMap))
            break;
        co_await Seconds(1);
    }
    self->RunGuide(GuideId::SwitchMap, self->RunGuide_SwitchMap());
    co_await Seconds(1);
}

void TutorialManager::TryStartGuide_Task() {
    if (IsGuideRunning() || IsGuideCompleted(GuideId::Task) || _abandoned.contains(GuideId::Task))
        return;
    if (!QuestManager::Instance()->HasGainQuestRewardOnce())
        RunGuide(GuideId::Task, RunGuide_Task());
    else
        _completedGuideList.insert(GuideId::Task);
}

void TutorialManager::TryStartGuide_WoodAndWater() {
    if (!MayStart(GuideId::WoodAndWater) || !GameLevelManager::GameLevelValid())
        return;
    const int water = ItemAttributeManager::SpareWater(), wood = ItemAttributeManager::SpareWood();
    if (water >= _config->TriggerWater && wood >= _config->TriggerWood)
        return;
    const Ref<UIManager> pages = UIManager::Instance();
    if (!pages->IsPageOpen(UIPageID::ItemUpgradePage) && !pages->IsPageOpen(UIPageID::RoomBuildPage))
        return;
    if (water < _config->CompleteWater && wood < _config->CompleteWood &&
        GameLevelManager::Instance()->CurrentGameLevelId == 1) {
        RunGuide(GuideId::WoodAndWater, RunGuide_WoodAndWater());
    } else {
        StartGuide(GuideId::WoodAndWater, GuideStep::WoodAndWater_Start);
        EndGuide();
    }
}

} // namespace Gaolwick
