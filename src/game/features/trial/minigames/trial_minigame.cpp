/*
 * Runs an investigation from the opening fade to the result, with the main camera lent to it in
 * between. The base controller veils the picture, swaps the camera's settings and counts towards
 * the skip; the clue hunt builds on it and blocks input during the entry, a clue's process and the
 * pop-ups. A tap reaches a clue, the clue calls back as its process starts and ends, and closing
 * its pop-up either frees the scene or opens the result. `Init` must come before `OnGameEnter`,
 * because it fills the caches and the row that the hunt reads.
 */
#include "game/features/trial/minigames/trial_minigame.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/features/trial/minigames/clue_objects.h"
#include "game/features/trial/pages/trial_minigame_pages.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"

namespace Gaolwick {

REGISTER_COMPONENT(TrialMiniGameCollectClue);

namespace {

constexpr float kEnterFadeSeconds = 1;

/// Counts real seconds up to the interval, unless paused, so that neither the speed-up nor a stopped clock changes how
/// soon a hint comes.
Engine::Routine CountUp(int& counting, const int& interval, const bool& isPause) {
    // The arguments refer to the controller's own fields, so a reset or a pause made elsewhere
    // takes effect in a round that is already running. While paused the loop keeps waking each
    // second, but the count holds its value.
    while (counting < interval) {
        co_await Engine::RealSeconds(1);
        if (!isPause)
            counting = std::min(counting + 1, interval);
    }
}

// Layer 0 is taken to mean that no layer was chosen. The children are visited even under an object
// that keeps its own layer.
void MoveUnlayered(Engine::SceneObject& object, int layer) {
    if (object.Layer() == 0)
        object.SetLayer(layer);
    for (const auto& child : object.Children())
        MoveUnlayered(*child, layer);
}

} // namespace

std::uint32_t TrialMiniGameController::MiniGameCullingMask() {
    return Engine::LayerBit(kMiniGameLayer) | Engine::LayerBit("UI") | Engine::LayerBit("MiniGameStencilMask") |
           Engine::LayerBit("MiniGameBeMasked");
}

// Everything that the template draws is on the investigation's layer, so that the prison behind stays out of sight,
// unless the template puts it on another of the investigation's layers, such as the stencil's.
void TrialMiniGameController::OnBuilt() {
    MoveUnlayered(Object(), Engine::LayerId(kMiniGameLayer));
}

// Null without a virtual camera. Otherwise the overlay is found or added, so later calls get the
// one that the first call made.
Engine::Ref<Engine::CameraOverlay> TrialMiniGameController::Overlay() const {
    if (!gameVCam)
        return nullptr;
    if (const auto overlay = gameVCam->GetComponent<Engine::CameraOverlay>())
        return overlay;
    return gameVCam->Object().AddComponent<Engine::CameraOverlay>();
}

Engine::Routine TrialMiniGameController::OnGameEnter(const TrialMiniGameData&) {
    // The veil is fully drawn before the camera changes, so the switch itself is not seen.
    if (const auto overlay = Overlay())
        overlay->opacity = 1;
    OverrideCameraConfig();
    CameraManager::Instance()->SetMiniGameCamera(gameVCam, true);
    co_await FadeCamera(true, kEnterFadeSeconds);
    StartAdsHintCounting();
}

Engine::Routine TrialMiniGameController::OnGameExit() {
    // The picture is veiled first, and only then does the main camera get its old settings back.
    co_await FadeCamera(false, kEnterFadeSeconds);
    ResumeCameraConfig();
    CameraManager::Instance()->SetMiniGameCamera(gameVCam, false);
}

Engine::Routine TrialMiniGameController::FadeCamera(bool isIn, float time) {
    const Engine::Ref<Engine::CameraOverlay> overlay = Overlay();
    if (!overlay)
        co_return;
    // Opacity 1 is a full veil. Fading in over 1 second runs from 1 to 0 and stands at 0.5 after
    // half a second; fading out runs the other way.
    const float start = isIn ? 1.0f : 0.0f;
    const float target = 1 - start;
    for (float elapsed = 0; elapsed < time; elapsed += Engine::Time::UnscaledDelta()) {
        co_await Engine::EndOfFrame();
        // The overlay may have gone with its scene during the wait.
        if (!overlay)
            co_return;
        overlay->opacity = start + std::min(elapsed / time, 1.0f) * (target - start);
    }
    // The loop can end a step short of the target, and with a time of zero it does not run at all,
    // so the end value is set here.
    overlay->opacity = target;
}

// The background colour is kept whether or not the template brings a camera of its own, so that the prison gets back
// the colour it had.
void TrialMiniGameController::OverrideCameraConfig() {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return;
    // Call this once for each `ResumeCameraConfig`: a second call in between would save the
    // investigation's own settings as the ones to go back to.
    _isCameraOverridden = true;
    OriginBGColor = camera->clearColor;
    if (needToDelete) {
        if (const auto authored = needToDelete->GetComponentInChildren<Engine::Camera>(Engine::Search::IncludeInactive))
            camera->clearColor = authored->clearColor;
        needToDelete->Destroy();
        needToDelete = nullptr;
    }
    originCullingMask = camera->cullingMask;
    camera->cullingMask = MiniGameCullingMask();
    IsOriginCamOrthographic = camera->orthographic;
    camera->orthographic = IsCamOrthographic;
}

void TrialMiniGameController::ResumeCameraConfig() {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    // Clearing the flag as it is read makes a second call, or one without an override before it,
    // leave the camera alone.
    if (!camera || !std::exchange(_isCameraOverridden, false))
        return;
    camera->cullingMask = originCullingMask;
    camera->clearColor = OriginBGColor;
    camera->orthographic = IsOriginCamOrthographic;
}

// Only one round runs at a time; two would both add to the same count and bring the hint too soon.
void TrialMiniGameController::StartAdsHintCounting() {
    if (_isAdsHintCountingRunning)
        return;
    _isAdsHintCountingRunning = true;
    Start(AdsHintCountingRound());
}

Engine::Routine TrialMiniGameController::AdsHintCountingRound() {
    co_await CountUp(_adsHintCounting, AdsHintInterval, IsAdsHintCountingPause);
    // The flag falls before the broadcast, so that a listener which resets the count can start a
    // new round.
    _isAdsHintCountingRunning = false;
    _isAdsHintShown = true;
    Messages::OnTrialMiniGameShowHint.Broadcast();
}

void TrialMiniGameController::ResetAdsHintCounting() {
    // The count must be zero before the start: a finished round leaves it at the interval, and a
    // new one would end at once. A round still running just carries on from zero, so a reset at 12
    // of 30 asks for 30 more seconds.
    _adsHintCounting = 0;
    StartAdsHintCounting();
    _isAdsHintShown = false;
    Messages::OnTrialMiniGameHideHint.Broadcast();
}

void TrialMiniGameCollectClue::OnCreate() {
    Engine::Gestures::Instance().onTap.Add(this, &TrialMiniGameCollectClue::OnTap);
}

void TrialMiniGameCollectClue::Init(const TrialMiniGameData& data) {
    // The base sets `gameData`, which `InitClue` reads.
    TrialMiniGameController::Init(data);
    InitClue();
    InitInteractObj();
    clueFinded = 0;
}

void TrialMiniGameCollectClue::InitClue() {
    clueCache.clear();
    for (const auto& clue : Object().GetComponentsInChildren<MiniGameClueBase>()) {
        // A clue in the template without a row in this game's list is left out: it gets no
        // callbacks and does not count. The others keep a pointer to their row, so the data must
        // outlive the hunt.
        const auto row = std::ranges::find(gameData->ClueList, clue->ClueID, &TrialMiniGameClue::ClueId);
        if (row == gameData->ClueList.end())
            continue;
        clue->Init(
            &*row, [this](MiniGameClueBase& c) { OnClueStartProcess(c); },
            [this](MiniGameClueBase& c) { OnClueEndProcess(c); });
        clueCache.push_back(clue);
    }
}

void TrialMiniGameCollectClue::InitInteractObj() {
    interactObjCache = Object().GetComponentsInChildren<TrialMiniGameTapObj>(Engine::Search::IncludeInactive);
    otherThingsBlockByUICache.clear();
    for (const auto& component : Object().GetComponentsInChildren<Engine::Component>(Engine::Search::IncludeInactive))
        if (auto* blocked = dynamic_cast<IInteractBlockByUI*>(component.Get()))
            otherThingsBlockByUICache.push_back(blocked);
}

Engine::Routine TrialMiniGameCollectClue::OnGameEnter(const TrialMiniGameData& data) {
    // Nothing answers a finger until the fade is over and the page is open.
    SetAllInteractBlockByUI(true);
    co_await TrialMiniGameController::OnGameEnter(data);
    if (NeedHint)
        StartClueHintCounting();
    gameUI = UIManager::Instance()->OpenPage<TrialMiniGamePanel>(UIPageID::TrialMiniGamePanel);
    if (gameUI) {
        gameUI->SetData(data);
        gameUI->SetAdsSkipActive(!DisableAdsSkip);
        gameUI->SetHintTextActive(!DisableHintText);
    }
    // The base has already started this count on entering, so without the skip it is held rather
    // than never begun.
    if (DisableAdsSkip)
        PauseAdsHintCounting();
    SetAllInteractBlockByUI(false);
}

Engine::Routine TrialMiniGameCollectClue::OnGameExit() {
    co_await UIManager::Instance()->ClosePage(UIPageID::TrialMiniGamePanel);
    gameUI = nullptr;
    co_await TrialMiniGameController::OnGameExit();
}

void TrialMiniGameCollectClue::SetAllInteractBlockByUI(bool bValue) {
    for (const auto& tappable : interactObjCache)
        if (tappable)
            tappable->InteractBlockByUI = bValue;
    for (IInteractBlockByUI* blocked : otherThingsBlockByUICache)
        blocked->SetInteractable(!bValue);
}

// One ray a tap, against the investigation's own layer: the nearest tappable thing answers, unless it is a clue that
// has told all it can, which would otherwise hide what lies behind it.
void TrialMiniGameCollectClue::OnTap(Engine::Vec2 screenPoint) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return;
    for (const auto& hit :
         Engine::RaycastAll(camera->ScreenPointToRay(screenPoint), Engine::LayerBit(kMiniGameLayer))) {
        const auto tappable = hit.collider->GetComponentInParent<TrialMiniGameTapObj>();
        if (!tappable)
            continue;
        if (const auto clue = tappable.As<MiniGameClueBase>(); clue && clue->IsSpent())
            continue;
        // The search ends here even if the thing is blocked, so a tap never passes through it to
        // something behind.
        if (tappable->Interactable())
            tappable->OnTap();
        return;
    }
}

// The block set here lasts through the clue's pop-up and is lifted in `OnCluePopupClose`, unless
// the hunt is then complete.
void TrialMiniGameCollectClue::OnClueStartProcess(MiniGameClueBase&) {
    SetAllInteractBlockByUI(true);
}

void TrialMiniGameCollectClue::OnClueEndProcess(MiniGameClueBase& clue) {
    // Counted afresh from the clues rather than added to, so a clue that is triggered twice still
    // counts once.
    clueFinded =
        static_cast<int>(std::ranges::count_if(clueCache, [](const auto& c) { return c && c->TriggerCount() > 0; }));
    if (gameUI)
        gameUI->SetUpSlider(clueFinded);
    if (const auto popup = UIManager::Instance()->OpenPage<TrialMiniGameCluePopup>(UIPageID::TrialMiniGameCluePopup))
        popup->SetData(clue.MetaData()->ClueText, clue.MetaData()->ClueIcon,
                       {this, [this] { Start(OnCluePopupClose()); }});
    if (NeedHint) {
        // The reset takes the hint away and makes sure that a round is running; the pause then
        // keeps its count still while the player reads.
        ResetClueHintCounting();
        IsClueHintCountingPause = true;
    }
    ResetAdsHintCounting();
    PauseAdsHintCounting();
}

// Without the skip the pointer at it stays away, and so does its count.
Engine::Routine TrialMiniGameCollectClue::OnCluePopupClose() {
    if (NeedHint)
        IsClueHintCountingPause = false;
    if (!DisableAdsSkip)
        ResumeAdsHintCounting();
    // The scene stays blocked for the rest of the frame in which the pop-up closes.
    co_await Engine::EndOfFrame();
    // Measured against the list and not against `clueCache`, so each listed clue needs its object
    // in the template for the hunt to be solved.
    if (clueFinded < static_cast<int>(gameData->ClueList.size()))
        SetAllInteractBlockByUI(false);
    else
        RunGameResult();
}

// Reached with the last clue or by the skip, so both counts are stopped here whatever state they
// were in.
void TrialMiniGameCollectClue::RunGameResult() {
    IsClueHintCountingPause = true;
    PauseAdsHintCounting();
    SetAllInteractBlockByUI(true);
    HideClueHint();
    if (const auto popup =
            UIManager::Instance()->OpenPage<TrialMiniGameResultPopup>(UIPageID::TrialMiniGameResultPopup))
        popup->SetData(gameData->ResultText);
}

void TrialMiniGameCollectClue::StartClueHintCounting() {
    if (_isClueHintCountingRunning)
        return;
    _isClueHintCountingRunning = true;
    Start(ClueHintCountingRound());
}

Engine::Routine TrialMiniGameCollectClue::ClueHintCountingRound() {
    co_await CountUp(_clueHintCounting, ClueHintInterval, IsClueHintCountingPause);
    // One hint a round: the next round starts only when a found clue resets the count.
    _isClueHintCountingRunning = false;
    ShowClueHint();
}

void TrialMiniGameCollectClue::ResetClueHintCounting() {
    _clueHintCounting = 0;
    StartClueHintCounting();
    HideClueHint();
}

void TrialMiniGameCollectClue::ShowClueHint() {
    // Picks at random among the clues not yet triggered. With none left, or without the page to
    // draw on, no hint is shown.
    std::vector<Engine::Ref<MiniGameClueBase>> unfound;
    for (const auto& clue : clueCache)
        if (clue && clue->TriggerCount() == 0)
            unfound.push_back(clue);
    if (unfound.empty() || !gameUI)
        return;
    _hintedClue = unfound[static_cast<std::size_t>(Engine::Random::Index(unfound.size()))];
    gameUI->ShowClueHint(_hintedClue->Object().Position());
}

void TrialMiniGameCollectClue::HideClueHint() {
    _hintedClue = nullptr;
    if (gameUI)
        gameUI->HideClueHint();
}

} // namespace Gaolwick
