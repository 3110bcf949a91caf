// A value that is dragged from left to right. With `interactable="false"` and `transition="none"` it is a progress bar.
//
// The image named "Fill" is filled to the value, and the rectangle named "Handle" is anchored at it within its own
// parent; both are optional.
#pragma once

#include "engine/ui/button.h"

namespace Engine {

class Slider : public Selectable, public DragHandler {
public:
    /// Fires when code changes the value, too.
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);

    void OnPointerDown(const PointerEvent& event) override;
    bool PrefersDrag(Vec2 direction) const override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void OnBuilt() override;

private:
    void MoveTo(Vec2 screen);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    MaybeRef<Image> _fill;
    MaybeRef<RectTransform> _handle;
    DERIVED_FIELDS(Selectable, _value, _minValue, _maxValue, _wholeNumbers, _fill, _handle)
};

} // namespace Engine
