#include "game/tutorial/tutorial_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/tasks/async.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/build_config.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/presentation/performance/performance_manager.h"
#include "game/tutorial/tutorial_dialog.h"

#include <algorithm>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(TutorialManager);

namespace {

/// Outside any run, so that a restart keeps it.
std::optional<bool>& TutorialSwitch() {
    static std::optional<bool> isOn;
    return isOn;
}

} // namespace

void SetTutorialSwitch(std::optional<bool> isOn) {
    TutorialSwitch() = isOn;
}

// Queries

bool TutorialManager::IsGuideCompleted(GuideId guideId) {
    const Ref<TutorialManager> manager = Instance();
    // Whack-a-mole is done once every kind of mole has been explained.
    if (guideId == GuideId::WhackMole)
        return manager && std::ranges::all_of(TableManager::TbMoles().DataList(), [&](const Cfg::Gaolwick::Mole& mole) {
                   return manager->_whackMoleGuideCompleted.contains(mole.Id);
               });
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

void TutorialManager::AnswerProgress() {
    Progress::Answer({
        .hasSeen = [](GuideId guide) { return IsGuideCompleted(guide); },
        .isLeading = [](GuideId guide) { return IsGuideRunning(guide); },
        .isAnyLeading = [] { return IsGuideRunning(); },
        .isPastCarriageWait = [] { return IsGuideStepCompleted(GuideStep::Simulation_WaitCarriage); },
        .isHeld = [] { return !ShouldSimulateAI(); },
        .isHoldingPlayer = [] { return IsGuideRunning() && !IsLeftToPlayer(); },
        .secondPrisonerDelay = [] { return TutorialConfig::Instance().SecondPrisonerSpawnInterval; },
        .dispatchOpensAtRank = [] { return TutorialConfig::Instance().HoldJailer_UnlockLevel; },
        .dispatchShowsAtRank = [] { return TutorialConfig::Instance().HoldJailer_WaitForUnlockLevel; },
        .guidedDrawJailer = [] { return TutorialConfig::Instance().HoldJailer_GachaJailerID; },
    });
}

Ref<SceneObject> PartOf(const Component& page, std::string_view path) {
    const SceneObject& top = page.Object();
    const std::string_view first = path.substr(0, path.find('/'));
    std::vector<Ref<SceneObject>> queue = top.Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Ref<SceneObject> object = queue[i];
        if (object->Name() == first) {
            const Ref<SceneObject> found =
                first.size() == path.size() ? object : object->Find(path.substr(first.size() + 1));
            if (found)
                return found;
        }
        for (const Ref<SceneObject>& child : object->Children())
            queue.push_back(child);
    }
    throw GuideError("The guide needs the part " + std::string(path) + " of " + top.Name() + ", which is missing");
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
    MarkPassedOpening(record);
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

// The opening saves nothing until it ends, and no promotion, second prison or new cell of its own comes before that: a
// save that shows one has been through the comic and the opening, even when its list of completed guides is lost.
void TutorialManager::MarkPassedOpening(const GameRecord& record) {
    const RoomRecordData* openingCell = record._roomRecordData.Find(TutorialConfig::Instance().Simulation_BuildRoomId);
    const bool isPastOpening = record.officerLevel > 1 || record.levelProgress > 1 ||
                               (openingCell && openingCell->State >= RoomState::Unlocking);
    if (!isPastOpening)
        return;
    _completedGuideList.insert(GuideId::Comic);
    _completedGuideList.insert(GuideId::Simulation);
    // The court's guide waits for a day after the opening's.
    if (!_guideCompleteDay.Find(GuideId::Simulation))
        _guideCompleteDay[GuideId::Simulation] = 0;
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
    ListenForCues();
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
    Messages::OnGuideStepChanged.Broadcast(guideStep);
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

void TutorialManager::BlockGameSceneRaycaster(bool inBlock) {
    BlockRaycasterScene->SetActive(inBlock);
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

} // namespace Gaolwick
