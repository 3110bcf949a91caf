/*
 * Two things run side by side here: a routine that works through the start-up steps and raises
 * _stage, and a per-frame update that moves the bar as far as _stage allows. The routine ends once
 * it has asked for the main scene; the last stage comes from a message listener. The screen closes
 * from the update, when the bar is full. Errors thrown in the routine and failures recorded by the
 * scene loads both end in Abort.
 */
#include "game/framework/boot/splash_canvas.h"

#include "engine/core/format.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/scene/registry.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/boot/quillbase_manager.h"
#include "game/framework/build_config.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/scenes_manager.h"
#include "game/framework/ui/ui_preload_manager.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr int kTipCount = 16;
constexpr float kFadeSeconds = 0.3f;
constexpr float kLogoBounceScale = 1.15f;
constexpr float kLogoBounceSeconds = 0.25f;
/// The hitch of a scene load must not make the bar jump.
constexpr float kMaxBarStep = 0.1f;

/// The seconds of the bar that a stage holds back.
float SecondsHeldBack(SplashCanvas::Stage stage) {
    // With a bar of 3 seconds, these limits stop the fill at 50%, 80% and 90%. PrisonLoaded falls
    // to the default, so it alone lets a moving bar reach 100%.
    switch (stage) {
    case SplashCanvas::Stage::Intro:
        return 1.5f;
    case SplashCanvas::Stage::Assets:
        return 0.6f;
    case SplashCanvas::Stage::MainScene:
        return 0.3f;
    default:
        return 0;
    }
}

template <class T>
Tween Fade(const Ref<T>& target, float from, float to) {
    // Set at once, so the target does not show its old alpha until the tween first runs.
    target->SetAlpha(from);
    return Tweens::Value(target, from, to, kFadeSeconds, [target](float alpha) { target->SetAlpha(alpha); });
}

/// A broken asset is reported here, before any save has been read or written.
void LoadConfigurationAssets() {
    // The results are dropped on purpose: the first call to Instance() reads the file, and an
    // error lands in the catch of RunStartUp.
    GameConfig::Instance();
    UIConfig::Instance();
    AppConfig::Instance();
}

} // namespace

REGISTER_COMPONENT(SplashCanvas);

void SplashCanvas::OnCreate() {
    _loadingPages.emplace();
    _ageTipButton->onClick.Add(this, [this] { Open(_ageTipPop); });
    _ageTipPopConfirmButton->onClick.Add(this, [this] { Dismiss(_ageTipPop); });
    _noNetworkRetryButton->onClick.Add(this, [this] { Dismiss(_noNetworkObj); });
    _noNetworkExitButton->onClick.Add(&RequestQuit);
    // The routine and the bar must outlive the scene change that RunStartUp asks for.
    Object().KeepAcrossScenes();
    Messages::OnLoadSubLevelCompleted.AddListener(this, [this] { SetLoadingProgress(Stage::PrisonLoaded); });
    // Comes last, so the buttons and the listener are in place before any start-up step runs.
    Start(RunStartUp());
}

Routine SplashCanvas::RunStartUp() {
    try {
        StartFramework();
        co_await PlayIntro();
        SetLoadingProgress(Stage::Assets);
        LoadConfigurationAssets();
        co_await UIPreloadManager::Instance()->PreloadPageHighPriority();
        SetLoadingProgress(Stage::MainScene);
        // Nothing is awaited after this. Success arrives through OnLoadSubLevelCompleted, and a
        // failed load is noticed in OnUpdate.
        ScenesManager::LoadScene(BuildConfig::Instance().ScenePath, false);
    } catch (const std::exception& error) {
        Abort(error.what());
    }
}

void SplashCanvas::StartFramework() {
    QuillbaseManager::PreInit();
    QuillbaseManager::PostInit();
    _versionNumber->SetText(Format("V{0}-{1}", AndroidUtils::GetVersionName(), AndroidUtils::GetVersionCode()));
    _textTips->SetTerm(Format("Loading_Tips_{0}", Random::Range(1, kTipCount + 1)));
}

// The fades are started without being awaited, so they overlap the timed waits. The bar stands
// still until Stage::Intro is set; the waits after that add up to 1.5 seconds, which is what the
// bar needs to run from 3 seconds left to the 1.5 held back.
Routine SplashCanvas::PlayIntro() {
    co_await Seconds(0.3f);
    Fade(_bootCanvasGroup2, 0, 1);
    co_await Seconds(2.5f);
    // An open age notice holds the intro here. Dismiss deactivates it only after its fade, so the
    // wait covers the fade as well.
    co_await Until([this] { return !_ageTipPop->Object().IsActiveSelf(); });

    // From here on the notice must not open again, as nothing waits for it any more.
    _ageTipButton->SetInteractable(false);
    Fade(_bootCanvasGroup, 1, 0);
    AudioManager::PlayMusic(AudioConfig::Instance().LoginBGM);
    _maleAni->Play();
    co_await Seconds(0.4f);
    SetLoadingProgress(Stage::Intro);
    co_await Seconds(0.2f);
    AudioManager::PlaySound(AudioConfig::Instance().LoadingAnimationClip);
    co_await Seconds(0.7f);
    RevealLogo();
    co_await Seconds(0.6f);
}

void SplashCanvas::RevealLogo() {
    _loadingShinningImage->Object().SetActive(true);
    Fade(_loadingShinningImage, 1, 0);
    const Ref<SceneObject> logo = _gameLogoTrans->Object();
    logo->SetActive(true);
    Fade(_gameLogoTrans, 0, 1);
    // The two steps take 0.25 seconds each, so the bounce ends within the 0.6 seconds that
    // PlayIntro still waits.
    Tweens::Sequence(logo)
        .Append(Tweens::Scale(logo, Vec3(kLogoBounceScale), kLogoBounceSeconds).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(logo, Vec3(1), kLogoBounceSeconds).SetEase(Ease::InSine));
}

void SplashCanvas::OnUpdate() {
    // In Boot the bar has not started; in Closed the screen is finished or has failed, and must
    // not close or abort twice.
    if (_stage == Stage::Boot || _stage == Stage::Closed)
        return;
    for (const SceneInfo* scene : {&ScenesManager::MainSceneInfo(), &ScenesManager::SubLevelInfo()}) {
        if (!scene->Failure.empty())
            return Abort(scene->Failure);
    }
    AdvanceBar();
}

void SplashCanvas::AdvanceBar() {
    // For example, with 0.35 seconds left in MainScene, a frame of 0.5 seconds counts as 0.1; that
    // would leave 0.25, but the stage holds it at 0.3. Since stages only rise and their limits
    // only fall, the bar never runs backwards.
    _secondsLeft = std::max(_secondsLeft - std::min(Time::UnscaledDelta(), kMaxBarStep), SecondsHeldBack(_stage));
    _imageLoading->SetFillAmount(1 - _secondsLeft / kBarSeconds);
    if (_secondsLeft <= 0)
        CloseScreen();
}

void SplashCanvas::CloseScreen() {
    // These come first, so that a listener that fails cannot leave the screen standing.
    _stage = Stage::Closed;
    Object().Destroy();
    // Ends the hold on huge pages before the listeners of OnLoadingComplete run.
    _loadingPages.reset();

    Messages::OnLoadingComplete.Broadcast();
    AudioManager::ReleaseMusic();
    // While the comic runs, neither the success sound nor the random music is started.
    if (Progress::IsComicRunning())
        return;
    AudioManager::PlaySound(AudioConfig::Instance().LoadingSuccessClip);
    AudioManager::PlayMusic(AudioConfig::Instance().GetRandomMusic());
}

void SplashCanvas::Abort(const std::string& reason) {
    // Closed is the highest stage, so a late SetLoadingProgress cannot restart the bar, and
    // OnUpdate does not report the same failure again.
    _stage = Stage::Closed;
    Fail(reason);
}

void SplashCanvas::Open(const Ref<CanvasGroup>& notice) {
    // A notice stays active while it fades out, so a tap during that time is ignored too.
    if (notice->Object().IsActiveSelf())
        return;
    notice->Object().SetActive(true);
    notice->SetInteractable(true);
    Fade(notice, 0, 1);
}

void SplashCanvas::Dismiss(const Ref<CanvasGroup>& notice) {
    notice->SetInteractable(false);
    // A fade-in that is still running would otherwise fight the fade-out over the same alpha.
    Tweens::KillAll(notice);
    Fade(notice, 1, 0).OnComplete(notice, [notice] { notice->Object().SetActive(false); });
}

} // namespace Gaolwick
