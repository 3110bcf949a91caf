/*
 * Plays an instrument's cutscene into a render texture shown on the page. MainSequence fades to
 * black, runs the start callback, starts the cutscene, fades back, waits for its end and calls
 * Close. Close swaps that routine for ClosingSequence, which fades again, removes the cutscene,
 * closes the page and runs the end callback. The raycast flag of `Black` doubles as the sign that
 * a fade is running. OnCloseAfter restores the music, lighting and level of detail, whichever way
 * the page was closed.
 */
#include "game/prison/inmates/penalty/pages/torture_instrument_window.h"

#include "engine/core/error.h"
#include "engine/input/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/progress/guide_progress.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "game/presentation/performance/performance_manager.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/penalty/torture_instrument_time_line.h"

namespace Gaolwick {
namespace {

using Engine::Routine;

constexpr float kSecondsBeforeSkip = 3;

void HoldNoon(bool isHeld) {
    if (const auto lighting = DayNightManager::Current())
        lighting->LockMiddleDay = isHeld;
}

} // namespace

REGISTER_COMPONENT(TortureInstrumentWindow);

void TortureInstrumentWindow::Init(Engine::Ref<PrisonerController> prisoner, int tortureInstrumentId,
                                   Engine::Callback<> onStartPlayTimeLine, Engine::Callback<> onEnd) {
    _tortureInstrumentInfo = &TableManager::TbPrisonTortureInstrument().GetById(tortureInstrumentId);
    _modelKey = prisoner ? prisoner->PrisonerData().TimelineCitizenPrefabPath : "";
    _onStartPlayTimeLine = std::move(onStartPlayTimeLine);
    _onEnd = std::move(onEnd);
    _instrumentName->SetTerm(_tortureInstrumentInfo->Name);
    // Must precede MainSequence, since StartCutscene passes this texture to the timeline.
    FitRenderTexture();
    Start(MainSequence());
}

void TortureInstrumentWindow::Close() {
    if (Black->RaycastTarget())
        return;
    // Ends both MainSequence and the skip timer, so the timer cannot bring the button up during
    // the closing fade. The closing steps need a routine of their own for the same reason.
    StopAllRoutines();
    Start(ClosingSequence());
    AudioManager::StopStream(_sound);
}

void TortureInstrumentWindow::OnLoad() {
    Content->SetActive(false);
    OnClick(SkipButton, this, &TortureInstrumentWindow::Close);
}

void TortureInstrumentWindow::OnOpenBefore() {
    // The music is saved before it is released, so that OnCloseAfter has something to resume.
    AudioManager::SaveCurrentMusic();
    AudioManager::ReleaseMusic();
    SkipButton->Object().SetActive(false);
    PerformanceManager::DisableLod(LodDisableCause::TortureInstrument);
}

// Everything is given back here, because others may close the page in the middle of a cutscene.
void TortureInstrumentWindow::OnCloseAfter() {
    // After a normal ending this is the second call, which RemoveCutscene allows for.
    RemoveCutscene();
    AudioManager::StopStream(_sound);
    AudioManager::PlaySavedMusic();
    PerformanceManager::EnableLod(LodDisableCause::TortureInstrument);
}

void TortureInstrumentWindow::FitRenderTexture() {
    const int width = Engine::RoundToInt(Engine::Screen::Size().x);
    const int height = Engine::RoundToInt(Engine::Screen::Size().y);
    // An existing texture is reused as long as the screen's rounded size is the same, and replaced
    // after a change of resolution.
    if (!_renderTexture || _renderTexture->Width() != width || _renderTexture->Height() != height)
        _renderTexture = Engine::Texture::CreateRenderTarget(width, height);
    TimeLineRawImage->SetTexture(_renderTexture);
}

Routine TortureInstrumentWindow::MainSequence() {
    co_await FadeToBlack();
    Content->SetActive(true);
    // The caller's page can close here unseen, behind the black screen.
    _onStartPlayTimeLine.CallOnce();
    HoldNoon(true);
    // Runs beside this routine, so the three seconds are counted while the fade and the cutscene
    // go on.
    Start(OfferSkip());
    // The penalty has been paid for, so its result must follow even if the cutscene is faulty.
    Engine::Guarded("Starting an instrument's cutscene", [this] { StartCutscene(); });
    co_await FadeBack();
    // If no timeline could be created, the wait is over at once and the page goes on to close,
    // which still leads to the end callback.
    co_await Engine::Until([this] { return !_timeLine || _timeLine->IsOver(); });
    Close();
}

Routine TortureInstrumentWindow::ClosingSequence() {
    co_await FadeToBlack();
    RemoveCutscene();
    co_await FadeBack();
    // Moved to a local before the page closes, then called last, so whatever it opens comes after
    // this page. If others close the page, this routine is not what ends it and the callback is
    // not run from here.
    const Engine::Callback<> onEnd = std::exchange(_onEnd, {});
    UIPage::Close();
    onEnd();
}

Routine TortureInstrumentWindow::OfferSkip() {
    co_await Engine::RealSeconds(kSecondsBeforeSkip);
    SkipButton->Object().SetActive(!Progress::IsPrisonEventGuideRunning());
}

Routine TortureInstrumentWindow::FadeToBlack() {
    // Set before the animation starts, so input and further calls to Close are blocked for the
    // whole fade.
    Black->SetRaycastTarget(true);
    BlackAnim->PlayForward();
    co_await Engine::Until([this] { return !BlackAnim->IsPlaying(); });
}

Routine TortureInstrumentWindow::FadeBack() {
    BlackAnim->PlayBackward();
    co_await Engine::Until([this] { return !BlackAnim->IsPlaying(); });
    Black->SetRaycastTarget(false);
}

void TortureInstrumentWindow::StartCutscene() {
    _timeLine =
        Engine::Instantiate(_tortureInstrumentInfo->TimeLinePrefabPath)->GetComponent<TortureInstrumentTimeLine>();
    TiemLineBackground->SetColor(_timeLine->TimeLineBackgroundColor());
    _timeLine->Play(_modelKey, _renderTexture);
    // An instrument without a clip plays silently, and `_sound` is left as it was.
    if (const Engine::AudioClip clip =
            AudioConfig::Instance().GetTortureInstrumentClip(_tortureInstrumentInfo->AudioIndex))
        _sound = AudioManager::PlaySmartSound(clip);
}

void TortureInstrumentWindow::RemoveCutscene() {
    HoldNoon(false);
    Content->SetActive(false);
    // The member is emptied before the object is destroyed, so a second call finds nothing to
    // destroy.
    if (const auto timeLine = std::exchange(_timeLine, nullptr))
        timeLine->Object().Destroy();
}

} // namespace Gaolwick
