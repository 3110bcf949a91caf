/*
 * Runs the screen around a mini-game: it shows the right game's layer, fades a black cover in and
 * out, starts the music and opens the pause page. The screen shown and the music follow the event
 * that OfficialBusinessManager reports as current, while PrepareLevelUI is handed its event.
 * PrepareLevelUI fills a queue of painting work that the next BlackScreenFadeIn uses up, so it has
 * to be called first. The pause page stops the level through the manager when it opens, then
 * either resumes it or starts the exit.
 */
#include "game/features/official_business/pages/official_business_level_page.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/paint_ahead.h"
#include "game/features/official_business/official_business_game_level.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/official_event_state.h"
#include "game/features/official_business/play_cards/play_cards_ui.h"
#include "game/features/official_business/spot_it/spot_it_ui.h"
#include "game/features/official_business/whack_mole/whack_mole_ui.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kSpotItMusicDelay = 1;

// Validity is tested before the type is read, because EventType goes through the event row, which
// an invalid event may not have.
OfficialEventType CurrentType() {
    const auto& event = OfficialBusinessManager::Instance()->CurrentProcesssEvent();
    if (!event || !event->IsValid)
        throw std::out_of_range("No official event is being played");
    return event->EventType();
}

} // namespace

REGISTER_COMPONENT(OfficialBusinesLevelPage);
REGISTER_COMPONENT(OfficialBusinesLevelPausePage);

void OfficialBusinesLevelPage::OnLoad() {
    // The fades overwrite the cover's alpha, so the colour it was set up with is kept here for
    // each fade-in to start from.
    _blackScreenColor = BlackScreenUI->GetColor();
    OnClick(PauseButton, this, &OfficialBusinesLevelPage::OnPauseClick);
}

void OfficialBusinesLevelPage::OnOpenBefore() {
    GameLevelUI->SetActive(false);
    BlackScreenUI->Object().SetActive(false);
    _whackMoleUi->Object().SetActive(false);
    _spotItUi->Object().SetActive(false);
    // The end of the last game hid it.
    PauseButton->Object().SetActive(true);
}

Ref<SceneObject> OfficialBusinesLevelPage::ScreenOf(OfficialEventType type) const {
    switch (type) {
    case OfficialEventType::WhackMole:
        return &_whackMoleUi->Object();
    case OfficialEventType::SpotIt:
        return &_spotItUi->Object();
    case OfficialEventType::PlayCards:
        return &_playCardsUi->Object();
    }
    // Reached only by a type without a case above, so a new game needs its screen added there.
    throw std::out_of_range(Format("There is no screen for official events of type {0}", static_cast<int>(type)));
}

// Hiding needs a valid current event just as showing does, or CurrentType throws; hide the screen
// before the manager lets go of the event.
void OfficialBusinesLevelPage::SetShowLevelUI(bool isShow) {
    GameLevelUI->SetActive(isShow);
    if (const Ref<SceneObject> screen = ScreenOf(CurrentType()))
        screen->SetActive(isShow);
}

void OfficialBusinesLevelPage::PrepareLevelUI(const OfficialEventState& event) {
    if (!event.IsValid)
        return;
    // A new queue replaces whatever an earlier preparation left unpainted. The shared layer goes
    // in ahead of the game's own screen.
    _paintAhead = PaintAheadQueue(PaintAheadPiecesAsShown(*GameLevelUI));
    if (const Ref<SceneObject> screen = ScreenOf(event.EventType()))
        _paintAhead.Add(PaintAheadPiecesAsShown(*screen));
    // Only a head start: a picture that cannot be made here is left to the game's own set-up, which says why.
    if (event.SpotItLevelInfo)
        Guarded("The spot-the-difference picture cannot be made ahead",
                [&] { _spotItUi->PreparePicture(event.SpotItLevelInfo->PrefabPath); });
}

void OfficialBusinesLevelPage::PlayMusic() {
    switch (CurrentType()) {
    case OfficialEventType::PlayCards:
        AudioManager::PlayMusic(PlayCardsBgMusic);
        break;
    case OfficialEventType::WhackMole:
        AudioManager::PlayMusic(WhackMoleBgMusic);
        break;
    case OfficialEventType::SpotIt:
        AudioManager::PlaySound(AudioConfig::Instance().SpotItStart);
        // Not once the game has been left meanwhile, or it would drown the prison's own music.
        Start([](Ref<OfficialBusinesLevelPage> page, Ref<OfficialBusinessGameLevel> level) -> Routine {
            // The page and level are parameters, not captures: a coroutine copies its parameters
            // into its frame, whereas the lambda object holding captures is gone before the wait
            // ends. Comparing the level also stops the music when another game has replaced this
            // one.
            co_await RealSeconds(kSpotItMusicDelay);
            if (page && level && OfficialBusinessManager::Instance()->CurrentGameLevel() == level)
                AudioManager::PlayMusic(page->SpotItBgMusic);
        }(this, OfficialBusinessManager::Instance()->CurrentGameLevel()));
        break;
    }
}

Routine OfficialBusinesLevelPage::BlackScreenFadeIn(float time) {
    BlackScreenUI->Object().SetActive(true);
    // Made transparent before the first wait, so that no frame shows the cover at the alpha it had
    // before.
    BlackScreenUI->SetColor(_blackScreenColor.WithAlpha(0));
    // Shaping a screen's texts costs more than a frame can spare: a share of the pieces in each frame of the first
    // half, so that the workers have the second half to paint what they ask for.
    for (float elapsed = 0; elapsed < time; elapsed += Time::UnscaledDelta()) {
        BlackScreenUI->SetAlpha(elapsed / time);
        // The share counts the coming frame too, so work starts in the first pass. For a fade of
        // 0.4 seconds in steps of 0.1 with 10 pieces, the target is 5 in the first frame and 10 in
        // the second.
        const float share = std::min(1.0f, 2 * (elapsed + Time::UnscaledDelta()) / time);
        _paintAhead.RunUntil(static_cast<std::size_t>(std::ceil(share * static_cast<float>(_paintAhead.Count()))));
        co_await NextFrame();
    }
    // Takes whatever the loop did not reach. With a time of zero the loop never runs, nothing is
    // divided by zero, and all the pieces are painted here at once.
    _paintAhead.RunAll();
    _paintAhead = {};
    // The loop ends before its alpha reaches one, so the full cover is set explicitly.
    BlackScreenUI->SetAlpha(1);
}

Routine OfficialBusinesLevelPage::BlackScreenFadeOut(float time) {
    // Starts from the present alpha, so a cover that is only partly up does not jump to black
    // first. From 0.6, halfway through, it stands at 0.3.
    const float start = BlackScreenUI->Alpha();
    for (float elapsed = 0; elapsed < time; elapsed += Time::UnscaledDelta()) {
        BlackScreenUI->SetAlpha(start * (1 - elapsed / time));
        co_await NextFrame();
    }
    BlackScreenUI->SetAlpha(0);
    BlackScreenUI->Object().SetActive(false);
}

void OfficialBusinesLevelPage::OnPauseClick() {
    UIManager::Instance()->OpenPage(UIPageID::OfficialBusinesLevelPausePage);
}

std::string OfficialBusinesLevelPage::GetSprite(PrisonEventRewardType type) const {
    // The sprites must be listed in the order of the enum's values. A negative value would become
    // a huge index and also give the empty string.
    const auto index = static_cast<std::size_t>(type);
    return index < EventRewardSprites.size() ? EventRewardSprites[index] : std::string();
}

bool OfficialBusinesLevelPage::OnAnimationEvent(std::string_view name) {
    // False reports that the name is not one this page handles.
    if (name != "PlayMusic")
        return false;
    PlayMusic();
    return true;
}

void OfficialBusinesLevelPausePage::OnLoad() {
    OnClick(LeaveButton, this, &OfficialBusinesLevelPausePage::OnLeaveClick);
    OnClick(ContinueButton, this, &OfficialBusinesLevelPausePage::OnContinueClick);
}

void OfficialBusinesLevelPausePage::OnOpenBefore() {
    OfficialBusinessManager::Instance()->SetPauseGameLevel(true);
}

void OfficialBusinesLevelPausePage::OnLeaveClick() {
    Close();
    // The pause is not lifted on this path; the exit begins at the next frame and does not need
    // the level to be running.
    OfficialBusinessManager::Instance()->StartExitGame();
}

void OfficialBusinesLevelPausePage::OnContinueClick() {
    // Resuming belongs to this button and not to the closing of the page, which lets OnLeaveClick
    // close it without setting the game going again.
    OfficialBusinessManager::Instance()->SetPauseGameLevel(false);
    Close();
}

} // namespace Gaolwick
