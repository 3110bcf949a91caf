/*
 * Turns pointer events into press, double click and long press events, and state changes into
 * looks. The pointer handlers keep two flags, and IsHeld() joins the pressed one with the button
 * being enabled and interactable. A usable press goes through Down(), which starts the
 * WatchLongPress() routine; a release or a new press stops it. Apart from that,
 * DoStateTransition() applies the grey mask, sprite and scale that _looks holds.
 */
#include "game/framework/ui/controls/ui_button_extension.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/tasks/routine.h"

namespace Gaolwick {

using namespace Engine;

namespace {
constexpr float kZoomWhenDown = 0.85f;
constexpr float kSpringOvershoot = 7;
} // namespace

REGISTER_COMPONENT(UIButtonExtension);

void UIButtonExtension::OnBuilt() {
    if (!_preset.empty())
        ApplyPreset();
    Button::OnBuilt();
}

void UIButtonExtension::ApplyPreset() {
    if (_preset.empty())
        return Log::Error("preset is null");
    // Replaces _looks as a whole, so looks authored on the button itself do not survive beside a
    // preset.
    _looks = FromJson<UIButtonExtensionPreset>(Assets::LoadJson(_preset), Decoder::Rules::Authored, _preset);
}

void UIButtonExtension::OnDisable() {
    // The pointer may be released or moved away while the button is disabled. A flag left set
    // would make IsHeld() true again on enabling.
    _isPointerDown = false;
    _isPointerInside = false;
    Button::OnDisable();
}

Ref<Text> UIButtonExtension::Label() const {
    if (const Ref<SceneObject> named = Object().Find("Text"))
        return named->GetComponent<Text>();
    return Object().ChildCount() > 0 ? Object().Child(0).GetComponent<Text>() : nullptr;
}

std::string UIButtonExtension::GetText() const {
    const Ref<Text> label = Label();
    return label ? label->GetText() : "";
}

void UIButtonExtension::SetText(std::string_view text) {
    if (const Ref<Text> label = Label())
        label->SetText(text);
}

void UIButtonExtension::ButtonDownOfZoom() {
    Object().SetLocalScale(Object().LocalScale() * kZoomWhenDown);
}

void UIButtonExtension::ButtonUpOfZoom() {
    Object().SetLocalScale(Vec3(1));
}

void UIButtonExtension::OnPointerDown(const PointerEvent& event) {
    _isPointerDown = true;
    Button::OnPointerDown(event);
    if (IsUsable())
        Down();
}

void UIButtonExtension::Down() {
    onDown();
    // Stores this press and yields the one before, so each press can also be the first of the next
    // pair. With the default 0.5, presses at 0, 0.4 and 0.8 seconds raise onDoubleClick twice.
    const std::optional<double> previous = std::exchange(_lastPressTime, Time::Scaled());
    if (previous && *_lastPressTime - *previous < onDoubleClickTime && IsHeld())
        onDoubleClick();
    _longPress.Stop();
    // Asked again after the events above, because a handler may have disabled the button.
    if (IsHeld())
        _longPress = Start(WatchLongPress());
}

void UIButtonExtension::OnPointerUp(const PointerEvent& event) {
    _longPress.Stop();
    // IsHeld() needs the pressed flag, so this comes before the flag is cleared. A button that
    // became unusable during the press raises no onUp.
    if (IsHeld())
        onUp();
    _isPointerDown = false;
    Button::OnPointerUp(event);
}

void UIButtonExtension::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    _isPointerInside = true;
    if (IsActiveAndEnabled())
        onEnter();
}

void UIButtonExtension::OnPointerExit(const PointerEvent& event) {
    if (IsActiveAndEnabled() && _isPointerInside)
        onExit();
    _isPointerInside = false;
    Button::OnPointerExit(event);
}

Routine UIButtonExtension::WatchLongPress() {
    // With onLongContinue the wait starts over after each long click, and the loop below is
    // reached only when it is off.
    do {
        const double start = Time::Scaled();
        co_await Until([&] { return !IsHeld() || Time::Scaled() - start > onLongWaitTime; });
        if (!IsHeld())
            co_return;
        onLongClick();
    } while (onLongContinue);

    // The interval shrinks before each wait, so the first gap is already shorter than
    // onLongUpdateTime. With the defaults the gaps are 1.3, 1.1, 0.9, 0.7 and then 0.5 seconds for
    // as long as the hold lasts.
    for (float interval = onLongUpdateTime; IsHeld();) {
        onLongClickUpdate();
        interval = std::max(onLongUpdateMinTime, interval - onLongAccelerateTime);
        co_await Seconds(interval);
    }
}

void UIButtonExtension::DoStateTransition(SelectionState state, bool instant) {
    // Highlighting skips the base class as well, so the looks of the state before stay up.
    if (state == SelectionState::Highlighted)
        return;
    Button::DoStateTransition(state, instant);
    const float seconds = instant ? 0 : FadeDuration();
    FadeGrayMask(state == SelectionState::Pressed && _looks.grayWhenPress && TargetImage(), seconds);

    if (_looks.applySpriteState && GetTransition() != Transition::SpriteSwap) {
        if (!TargetImage())
            return;
        TargetImage()->SetOverrideSprite(SpriteOf(state));
    }
    if (_looks.scaleTransition)
        ScaleTo(state, seconds);
}

void UIButtonExtension::FadeGrayMask(bool isPressed, float seconds) {
    if (isPressed && !_grayMask)
        CreateGrayMask();
    if (!_grayMask)
        return;
    const float alpha = isPressed ? _looks.grayAlpha : 0;
    // A fade still running would fight over the alpha. The new one starts from the alpha reached
    // so far, so a quick release does not jump.
    Tweens::KillAll(_grayMask);
    if (seconds <= 0)
        return _grayMask->SetAlpha(alpha);
    Tweens::Value(_grayMask, _grayMask->Alpha(), alpha, seconds, [mask = _grayMask](float value) {
        mask->SetAlpha(value);
    }).SetRealTime();
}

void UIButtonExtension::CreateGrayMask() {
    const Ref<SceneObject> object = SceneObject::Create("grayMask", Object());
    // The mask is already counted among the children here. With three other children, an offset of
    // 0 gives index 3, on top, and an offset of 1 gives index 2, below the last child. An offset
    // beyond the number of children is held at index 0.
    object->SetSiblingIndex(std::max(0, Object().ChildCount() - 1 - _grayLayerOffset));
    _grayMask = object->AddComponent<Image>();
    _grayMask->Rectangle().SetIgnoreLayout(true);
    _grayMask->Rectangle().StretchToParent();
    _grayMask->CopyShapeFrom(*TargetImage());
    _grayMask->SetColor({0, 0, 0, 0});
    _grayMask->SetRaycastTarget(false);
}

void UIButtonExtension::ScaleTo(SelectionState state, float seconds) {
    const Vec3 scale = state == SelectionState::Pressed    ? _looks.pressedScale
                       : state == SelectionState::Selected ? _looks.selectedScale
                       : state == SelectionState::Disabled ? _looks.disabledScale
                                                           : _looks.normalScale;
    _scaleTween.Kill();
    if (seconds <= 0)
        return Object().SetLocalScale(scale);
    _scaleTween = Tweens::Scale(Object(), scale, seconds).SetRealTime();
    // OutBack runs past the target and settles back, which gives the return to normal its spring.
    if (state == SelectionState::Normal)
        _scaleTween.SetEase(Ease::OutBack, kSpringOvershoot);
}

} // namespace Gaolwick
