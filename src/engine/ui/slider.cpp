/*
 * Keeps a number within a range and a fill and a handle in step with it. Pointer and code both end
 * in `SetValueWithoutNotify`, which rounds, limits and shows the value; `SetValue` adds the event
 * when the stored result differs.
 */
#include "engine/ui/slider.h"

#include "engine/scene/registry.h"

#include <cmath>

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::OnBuilt() {
    Selectable::OnBuilt();
    // Brings a loaded value into its range and shows it, without an event.
    SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // A value that is not a number ends up as the minimum.
    _value = std::max(_minValue, std::min(_wholeNumbers ? std::round(value) : value, _maxValue));
    const float fraction = NormalizedValue();
    if (_fill)
        _fill->SetFillAmount(fraction);
    if (_handle)
        _handle->SetAnchors({fraction, _handle->Anchors().min.y}, {fraction, _handle->Anchors().max.y});
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Narrowing 0..1 to 0..0.5 turns a value of 0.8 into 0.5 and fires the event.
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    MoveTo(event.position);
}

bool Slider::PrefersDrag(Vec2 direction) const {
    return Interactable() && std::abs(direction.x) >= std::abs(direction.y);
}

void Slider::MoveTo(Vec2 screen) {
    // The handle's anchors are fractions of its parent, so the pointer is measured against that
    // same rectangle.
    const RectTransform& track = _handle && _handle->Parent() ? *_handle->Parent() : Rectangle();
    const Rect area = track.LocalRect();
    if (const std::optional<Vec2> local = track.ScreenToLocal(screen); local && IsInteractable())
        SetValue(Lerp(_minValue, _maxValue, InverseLerp(area.min.x, area.max.x, local->x)));
}

} // namespace Engine
