// Three more ways to be pressed and held, and two aids for touch areas.
#pragma once

#include "engine/ui/button.h"

namespace Gaolwick {

/// A button that also reports its press and release, one long press in scaled time, and a double click. The second
/// tap of a double click is no click.
class QuillbaseButton : public Engine::Button {
public:
    Engine::Event<> onPointerDown;
    Engine::Event<> onPointerUp;
    Engine::Event<> onLongPress;
    Engine::Event<> onDoubleClick;

    void SetLongPressThreshold(float seconds) { _longPressThreshold = seconds; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnUpdate() override;

private:
    float _longPressThreshold = 1;
    /// Set while a long press may still come.
    std::optional<double> _pressTime;

    DERIVED_FIELDS(Button, _longPressThreshold)
};

/// Tells a click from a long press, in real time. A long press takes the place of the click.
class LongPressOrClickEventTrigger : public Engine::UiComponent, public Engine::PointerHandler {
public:
    float durationThreshold = 1.5f;
    Engine::Event<> onClick;
    Engine::Event<> onLongPress;
    /// In every frame of the hold, until it becomes a long press.
    Engine::Event<> onLongPressing;
    /// Whenever the hold ends, which can be more than once for one touch.
    Engine::Event<> onLongPressBreak;

    /// The share of the threshold that has been held; 0 once it has passed.
    float GetLongPressProgress() const;

    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override { Break(); }
    void OnPointerExit(const Engine::PointerEvent&) override { Break(); }
    void OnPointerClick(const Engine::PointerEvent&) override;
    void OnUpdate() override;
    void OnDisable() override { _isPointerDown = false; }

private:
    void Break();

    bool _isPointerDown = false;
    bool _longPressTriggered = false;
    double _timePressStarted = 0;

    FIELDS(durationThreshold)
};

/// Repeats faster and faster while it is held, in scaled time.
class LongPressButton : public Engine::UiComponent, public Engine::PointerHandler {
public:
    float intervalTime = 2; ///< Before the first repeat.
    float trrigerIntervalTime = 0.5f;
    float trrigerIntervalMinTime = 0.1f;
    float trrigerReduceTime = 0.1f;
    bool interactable = true;
    bool isPressing = false;

    Engine::Event<> onStartPress;
    Engine::Event<> onPressBegin; ///< With the first repeat.
    Engine::Event<> onPressing;
    Engine::Event<> onEndPress;

    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
    void OnUpdate() override;
    void OnDisable() override { isPressing = false; }

private:
    bool _isStartPress = false;
    bool _hasBegun = false;
    float _delay = 0;
    float _untilRepeat = 0;
    float _repeatInterval = 0;

    FIELDS(intervalTime, trrigerIntervalTime, trrigerIntervalMinTime, trrigerReduceTime, interactable)
};

/// Draws nothing, but stops touches.
class UIButtonEx_transparent : public Engine::Graphic {};

/// Moves the edges of its object's touch area inwards, so negative values make it larger.
class OrlaineExpandImagePadding : public Engine::UiComponent {
public:
    float left = -40;
    float bottom = -40;
    float right = -40;
    float top = -40;

    void OnCreate() override { Rectangle().SetTouchPadding({-left, -top, -right, -bottom}); }

    FIELDS(left, bottom, right, top)
};

} // namespace Gaolwick
