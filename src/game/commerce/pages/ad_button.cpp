/*
 * Keeps a video button's look and its interactability in step with whether the network has a
 * video. `ShowReadiness` is where a check's result or a click is turned into icons, shine and
 * animation. Checks are made on enabling and then every three seconds until a video is found.
 */
#include "game/commerce/pages/ad_button.h"

#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/scene/registry.h"
#include "engine/tasks/async.h"
#include "game/commerce/sdk/sdk_managers.h"

namespace Gaolwick {
namespace {

constexpr double kSecondsBetweenChecks = 3;
constexpr float kSweepSeconds = 1;

} // namespace

REGISTER_COMPONENT(AdButton);

void AdButton::OnCreate() {
    Button::OnCreate();
    onClick.Add(this, &AdButton::OnClick);
}

void AdButton::OnEnable() {
    Button::OnEnable();
    _isVideoReady = false;
    if (_adEnabled)
        CheckVideoState();
}

void AdButton::OnUpdate() {
    // Once a video is ready the polling stops, and the button stays ready until it is clicked or
    // enabled again.
    if (_adEnabled && !_isVideoReady && Engine::Time::Real() - _lastCheckTime >= kSecondsBetweenChecks)
        CheckVideoState();
}

void AdButton::CheckVideoState() {
    ShowReadiness(SdkAdManager::IsRewardVideoReady());
}

void AdButton::OnClick() {
    // Locks the button after a press. This also restarts the wait, so the next poll comes three
    // seconds later at the earliest.
    if (_adEnabled)
        ShowReadiness(false);
}

void AdButton::ShowReadiness(bool isReady) {
    _lastCheckTime = Engine::Time::Real();
    _isVideoReady = isReady;
    _adIcon->Object().SetActive(isReady);
    if (_loadingIcon)
        _loadingIcon->Object().SetActive(!isReady);
    SetInteractable(isReady);
    SetShining(isReady);
    if (const auto animator = GetComponent<Engine::Animator>())
        animator->SetEnabled(isReady);
}

void AdButton::SetAdEnabled(bool isEnabled) {
    _adEnabled = isEnabled;
    _adIcon->Object().SetActive(isEnabled);
    if (_loadingIcon)
        _loadingIcon->Object().SetActive(isEnabled);
}

void AdButton::PlayShiny() {
    SetShining(true);
    // Readiness is read when the sweep ends, since it may have changed in that second.
    Engine::After(kSweepSeconds, Engine::Clock::Real, {this, [this] { SetShining(_isVideoReady); }});
}

void AdButton::SetShining(bool isShining) {
    if (const auto face = TargetImage())
        face->SetShining(isShining);
}

} // namespace Gaolwick
