/*
 * Draws the speed-up that AccelerateManager keeps and passes the player's hold back to it.
 * Pressing the dial starts the boost, and every way of letting go ends it through OnPointUp. Each
 * frame OnUpdate reads the manager again and redraws the bar, buttons, effects, tip and dial,
 * while messages trigger the one-off parts: the looped sound, the recover tip and the flash of a
 * full bar. The dial's speed lags behind the state and the sound's volume follows the dial, so the
 * sound ends when the dial has come to rest, not at the release.
 */
#include "game/prison/level/pages/acceleration_unit.h"

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/tasks/routine.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/framework/ui/ui_utilities.h"
#include "game/prison/level/economy/accelerate_manager.h"

namespace Gaolwick {
namespace {

namespace Time = Engine::Time;

/// The bar is an arc, which takes up this part of its image's full turn.
constexpr float kEmptyFill = 0.3f;
constexpr float kFullFill = 0.7f;
constexpr float kLowPower = 0.1f;
constexpr float kPowerLowTipSeconds = 5;
// Alpha runs from 0 to 1, so a whole fade takes a third of a second.
constexpr float kTipFadePerSecond = 3;
constexpr float kFullFlashSeconds = 0.5f;
constexpr Engine::Vec2 kPressedShift{0, -4};

AccelerationState State() {
    return AccelerateManager::Instance()->CurrAccelerationState();
}

// Follows the manager's state and not `_isHeld`, so a held dial slows down once the manager has
// left both boost states.
bool IsSpeedingUp() {
    return State() == AccelerationState::NormalAcc || State() == AccelerationState::SuperAcc;
}

// RefreshState calls this every frame, so an effect that already runs is left alone instead of
// being played again.
void SetEmitting(Engine::UiParticles& particles, bool isEmitting) {
    if (!isEmitting)
        particles.Stop();
    else if (!particles.IsEmitting())
        particles.Play();
}

} // namespace

REGISTER_COMPONENT(AccelerationUnit);

void AccelerationUnit::OnCreate() {
    // Taken before RefreshState first shifts the mark. The fivefold image is placed from it too,
    // so both marks share one spot.
    _accButtonDefaultPos = _doubleImage->AnchoredPosition();
    _tipCanvasGroup->SetAlpha(0);
    _btnAd->onClick.Add(this, &AccelerationUnit::OnAdClicked);
    _dialButton->onDown.Add(this, &AccelerationUnit::OnPointDown);
    _dialButton->onUp.Add(this, &AccelerationUnit::OnPointUp);
    // Sliding off the dial counts as letting go. If the finger's release is reported later as
    // well, OnPointUp finds the hold already ended and does nothing.
    _dialButton->onExit.Add(this, &AccelerationUnit::OnPointUp);

    Messages::OnAccelerationStart.AddListener(this, &AccelerationUnit::OnAccelerationStart);
    Messages::OnAccelerationPowerRunOut.AddListener(this, [this] { ShowTip(Tip::Recover); });
    Messages::OnAccelerationPowerFull.AddListener(this, [this] {
        if (IsActiveAndEnabled())
            Start(FlashFullBar());
    });
}

void AccelerationUnit::OnOpen() {
    _tip = Tip::None;
    _tipCanvasGroup->SetAlpha(0);
    // This also stops the full-bar flash, which RefreshState does not control. RefreshState then
    // starts again the effects that suit the current state.
    for (const auto& particles : Object().GetComponentsInChildren<Engine::UiParticles>())
        particles->Stop();
    RefreshState();
}

void AccelerationUnit::OnClose() {
    // When the game quits, neither AccelerateManager nor AudioManager is called from here.
    if (Engine::IsQuitting())
        return;
    OnPointUp();
    StopSound();
}

void AccelerationUnit::OnPointDown() {
    _isHeld = true;
    AccelerateManager::Instance()->StartGameAccelerate();
}

void AccelerationUnit::OnPointUp() {
    // Clearing the flag while testing it gives one end for each start, although a release, a slide
    // off the dial, a covered button and a closing page can all arrive here.
    if (std::exchange(_isHeld, false))
        AccelerateManager::Instance()->EndGameAccelerate();
}

void AccelerationUnit::OnAdClicked() {
    UiSounds::Click();
    UIManager::Instance()->OpenPage(UIPageID::SuperAccelerationPanel);
}

void AccelerationUnit::OnAccelerationStart() {
    // A new start while the dial is still slowing down keeps the loop that plays. A hidden unit
    // starts none, since its sound is stopped by TurnDial, which needs running updates.
    if (!_speedUpAudioSource && IsActiveAndEnabled())
        _speedUpAudioSource = AudioManager::PlaySound(AudioConfig::Instance().SpeedUpSustain, 0, 1, true);
}

void AccelerationUnit::StopSound() {
    if (_speedUpAudioSource)
        AudioManager::StopSound(std::exchange(_speedUpAudioSource, {}));
}

Engine::Routine AccelerationUnit::FlashFullBar() {
    _animDoubleImgShake->Play();
    _effectProgressBarHighLightWhenFull->Play();
    // Real seconds, so the game's time scale does not change the length of the flash.
    co_await Engine::RealSeconds(kFullFlashSeconds);
    _effectProgressBarHighLightWhenFull->Stop();
}

void AccelerationUnit::OnUpdate() {
    // A button that a pop-up has covered does not report the end of its touch.
    if (!_dialButton->IsInteractable())
        OnPointUp();
    // Comes after the release above, so the frame already shows the state that the release leaves
    // behind.
    RefreshState();
    UpdateTip();
    TurnDial();
}

void AccelerationUnit::RefreshState() {
    const AccelerateManager& boosts = *AccelerateManager::Instance();
    // Power 0 still fills 0.3 of the image, power 0.25 fills 0.3 + 0.4 × 0.25 = 0.4, and full
    // power fills 0.7.
    _imageProgress->SetFillAmount(Engine::Lerp(kEmptyFill, kFullFill, boosts.AccelerationPower()));
    // Super time left and the SuperAcc state are read separately: the time picks the fivefold look
    // and the countdown, the state lights the fire and the dial.
    const double superSeconds = boosts.GetSuperAccelerationTimeLeft().TotalSeconds();
    const bool isSuper = superSeconds > 0;
    ShowSuperMode(isSuper);
    if (isSuper)
        _textAd->SetText(UiUtilities::GetCDStringRemoveZero(Engine::TruncateToInt(superSeconds)));

    _buttonNormalImage->SetActive(!IsSpeedingUp());
    _buttonAccImage->SetActive(IsSpeedingUp());
    // Worked out from the rest position each time, so the shift does not add up over the frames of
    // a long hold. Only the mark that ShowSuperMode has just made visible is moved.
    const Engine::Vec2 markPosition = IsSpeedingUp() ? _accButtonDefaultPos + kPressedShift : _accButtonDefaultPos;
    (isSuper ? _fivefoldImage : _doubleImage)->SetAnchoredPosition(markPosition);

    SetEmitting(*_effectProgressBarHighLight, isSuper || IsSpeedingUp());
    SetEmitting(*_effectProgressBarFire, State() == AccelerationState::SuperAcc);
    SetEmitting(*_effectDialHighLight, State() == AccelerationState::SuperAcc);
}

void AccelerationUnit::ShowSuperMode(bool isSuper) {
    _doubleImage->Object().SetActive(!isSuper);
    _textImage->SetActive(!isSuper);
    _fivefoldImage->Object().SetActive(isSuper);
    _textAd->Object().SetActive(isSuper);
    _objEffectBlinkAccAdBtn->SetActive(isSuper);
    _btnAd->TargetImage()->SetShining(isSuper);
}

void AccelerationUnit::UpdateTip() {
    const bool isLow = AccelerateManager::Instance()->AccelerationPower() <= kLowPower;
    if (_tip == Tip::PowerLow)
        _powerLowTimeCount += Time::UnscaledDelta();

    // SuperAcc clears whatever tip is up. The recover tip stays until the power has risen above
    // 0.1.
    if (State() == AccelerationState::SuperAcc || (_tip == Tip::Recover && !isLow) ||
        (_tip == Tip::PowerLow && _powerLowTimeCount > kPowerLowTipSeconds))
        _tip = Tip::None;
    else if (State() == AccelerationState::NormalAcc && isLow && _tip != Tip::PowerLow)
        ShowTip(Tip::PowerLow);

    // Only the alpha reacts to Tip::None. The old text stays in place, so it remains readable
    // while it fades out.
    const float target = _tip == Tip::None ? 0 : 1;
    _tipCanvasGroup->SetAlpha(
        Engine::MoveTowards(_tipCanvasGroup->Alpha(), target, kTipFadePerSecond * Time::UnscaledDelta()));
}

void AccelerationUnit::ShowTip(Tip tip) {
    _tip = tip;
    // Each showing of the low-power tip counts its seconds from zero.
    _powerLowTimeCount = 0;
    _tipText->SetTerm(tip == Tip::PowerLow ? "acc_power_run_out" : "acc_power_recover");
    _animTips->Play();
}

void AccelerationUnit::TurnDial() {
    // At 400 degrees a second gained each second, the dial needs 1.8 seconds from rest to its top
    // speed of 720, and as long to stop again.
    _baseImageSpeed = Engine::MoveTowards(_baseImageSpeed, IsSpeedingUp() ? _baseImageMaxSpeed : 0,
                                          _baseImageAccSpeed * Time::UnscaledDelta());
    if (_baseImageSpeed <= 0)
        return StopSound();
    // The angle runs downwards and fmod keeps it within one turn, so it does not lose precision
    // over a long hold: -350 less 12 gives -362, which becomes -2.
    _dialAngle = std::fmod(_dialAngle - _baseImageSpeed * Time::UnscaledDelta(), 360.0f);
    _baseImageTrans->SetLocalEulerAngles({0, 0, _dialAngle});
    // The loop's volume is proportional to the speed: at 360 of 720 degrees a second it plays at
    // half the audio manager's volume.
    if (_speedUpAudioSource)
        _speedUpAudioSource->SetVolume(AudioManager::Volume() * _baseImageSpeed / _baseImageMaxSpeed);
}

} // namespace Gaolwick
