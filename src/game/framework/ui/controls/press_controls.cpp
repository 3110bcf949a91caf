/*
 * Turns pointer events into presses, long presses and repeats. The pointer handlers note that a
 * touch began, and OnUpdate measures the hold frame by frame and raises the timed events. Each of
 * the three pressable classes clears its own note on release, which is what stops the timing.
 */
#include "game/framework/ui/controls/press_controls.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(QuillbaseButton);
REGISTER_COMPONENT(LongPressOrClickEventTrigger);
REGISTER_COMPONENT(LongPressButton);
REGISTER_COMPONENT(UIButtonEx_transparent);
REGISTER_COMPONENT(OrlaineExpandImagePadding);

void QuillbaseButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!IsInteractable())
        return;
    _pressTime = Time::Scaled();
    onPointerDown();
}

void QuillbaseButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // Cleared before the test below, so a button that was disabled during the touch cannot report
    // a long press after the release.
    _pressTime.reset();
    if (IsInteractable())
        onPointerUp();
}

void QuillbaseButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    _pressTime.reset();
}

void QuillbaseButton::OnPointerClick(const PointerEvent& event) {
    if (event.clickCount == 1)
        Press();
    else if (event.clickCount == 2 && IsInteractable())
        onDoubleClick();
}

void QuillbaseButton::OnUpdate() {
    if (!_pressTime || Time::Scaled() <= *_pressTime + _longPressThreshold || !IsInteractable())
        return;
    // Forgetting the press first limits a touch to one long press.
    _pressTime.reset();
    onLongPress();
}

float LongPressOrClickEventTrigger::GetLongPressProgress() const {
    const auto held = static_cast<float>(Time::Real() - _timePressStarted);
    const bool isWaiting = _isPointerDown && !_longPressTriggered && held <= durationThreshold;
    return isWaiting ? InverseLerp(0, durationThreshold, held) : 0;
}

void LongPressOrClickEventTrigger::OnPointerDown(const PointerEvent&) {
    _timePressStarted = Time::Real();
    _isPointerDown = true;
    _longPressTriggered = false;
}

void LongPressOrClickEventTrigger::OnPointerClick(const PointerEvent&) {
    // Break leaves this flag set and only the next OnPointerDown clears it, so a click that
    // arrives after the release is still recognised as the end of a long press.
    if (_longPressTriggered)
        return;
    onClick();
    onLongPressBreak();
}

void LongPressOrClickEventTrigger::OnUpdate() {
    if (!_isPointerDown || _longPressTriggered)
        return;
    if (Time::Real() - _timePressStarted <= durationThreshold)
        return onLongPressing();
    _longPressTriggered = true;
    onLongPress();
    onLongPressBreak();
}

void LongPressOrClickEventTrigger::Break() {
    _isPointerDown = false;
    onLongPressBreak();
}

void LongPressButton::OnPointerDown(const PointerEvent&) {
    _isStartPress = true;
    isPressing = true;
    _hasBegun = false;
}

void LongPressButton::OnPointerUp(const PointerEvent&) {
    _isStartPress = false;
    isPressing = false;
    onEndPress();
}

void LongPressButton::OnUpdate() {
    if (!interactable)
        return;
    if (std::exchange(_isStartPress, false)) {
        // Fresh copies for each press, so the speeding up starts over.
        _delay = intervalTime;
        _repeatInterval = trrigerIntervalTime;
        onStartPress();
    }
    if (!isPressing)
        return;
    _delay -= Time::Delta();
    if (_delay > 0)
        return;
    if (_untilRepeat > 0) {
        _untilRepeat -= Time::Delta();
        return;
    }
    // With the defaults, the waits between repeats go 0.5, 0.4, 0.3, 0.2 and then stay at 0.1
    // seconds, each stretched to whole frames.
    _untilRepeat = _repeatInterval;
    _repeatInterval = std::max(trrigerIntervalMinTime, _repeatInterval - trrigerReduceTime);
    if (!std::exchange(_hasBegun, true))
        onPressBegin();
    onPressing();
}

} // namespace Gaolwick
