/*
 * Pointer events set two flags, from which `CurrentState` works out the state. `RefreshState`
 * passes on only real changes to `DoStateTransition`, which notes the time and the press depth at
 * that moment. `CurrentLook` then derives scale and brightness from the clock whenever it is
 * asked, so a fade needs no update of its own.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_system.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Selectable::OnBuilt() {
    Rectangle().parts.control = this;
    TreeChanged();
}

void Selectable::OnEnable() {
    TreeChanged();
    // A press that was cut short by disabling must not show again.
    _isHeld = _isFingerInside = false;
    _state = CurrentState();
    DoStateTransition(_state, true);
}

void Selectable::OnDisable() {
    TreeChanged();
    _isHeld = _isFingerInside = false;
}

void Selectable::SetInteractable(bool isInteractable) {
    _interactable = isInteractable;
    RefreshState();
}

SelectionState Selectable::CurrentState() const {
    if (!_interactable)
        return SelectionState::Disabled;
    // A held finger that slides off shows `Normal`, and `Pressed` again when it comes back.
    return _isHeld && _isFingerInside ? SelectionState::Pressed : SelectionState::Normal;
}

Ref<Image> Selectable::TargetImage() const {
    return _targetImage ? Ref<Image>(_targetImage) : GetComponent<Image>();
}

Sprite Selectable::SpriteOf(SelectionState state) const {
    switch (state) {
    case SelectionState::Pressed:
        return _pressedSprite;
    case SelectionState::Selected:
        return _selectedSprite;
    case SelectionState::Disabled:
        return _disabledSprite;
    default:
        return {};
    }
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _isHeld = _isFingerInside = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _isHeld = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _isFingerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _isFingerInside = false;
    RefreshState();
}

void Selectable::RefreshState() {
    // While inactive, `_state` is left as it was; `OnEnable` works it out anew.
    if (IsActiveAndEnabled() && std::exchange(_state, CurrentState()) != CurrentState())
        DoStateTransition(_state, false);
}

// The depth is read before the time and the shown state are overwritten, because `PressDepth`
// depends on both. A change in the middle of a fade thus goes on from the depth reached.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // A press shows in full at once, so that the shortest tap is seen; only the way back is gradual.
    _depthAtChange = instant ? 0 : PressDepth();
    _changeTime = Time::Real();
    _shownState = state;
    if (_transition == Transition::SpriteSwap)
        if (const Ref<Image> image = TargetImage())
            image->SetOverrideSprite(SpriteOf(state));
}

float Selectable::PressDepth() const {
    if (_shownState == SelectionState::Pressed)
        return 1;
    if (_depthAtChange == 0 || _fadeDuration <= 0)
        return 0;
    // With a fade of 0.1 seconds, 0.05 seconds after a release from full depth this gives 0.5; the
    // default shrink of 0.05 then makes the scale 0.975.
    return Lerp(_depthAtChange, 0.0f, static_cast<float>(Time::Real() - _changeTime) / _fadeDuration);
}

Selectable::Look Selectable::CurrentLook() const {
    if (_transition != Transition::Tint)
        return {};
    const float depth = PressDepth();
    return {1 - _pressShrink * depth, 1 - _pressDarken * depth, _greyWhenDisabled && !_interactable};
}

void Button::Press() {
    // Asks the groups above too, so a button that they mute does not fire although it does not
    // look disabled.
    if (IsActiveAndEnabled() && IsInteractable())
        onClick();
}

} // namespace Engine
