/*
 * Turns pointer events into drag, pinch, tap and wheel readings. BeginFrame must come before the
 * frame's events: it resets the wheel and makes the current positions the previous ones, which the
 * moves that follow are measured against. Press adds a finger, and both Release and Cancel remove
 * it.
 */
#include "engine/input/gestures.h"

#include "engine/core/run_state.h"
#include "engine/input/screen.h"

namespace Engine {
namespace {
constexpr float kWheelAxisPerNotch = 0.1f;
/// A hard spin must not make the factor zero or negative.
constexpr float kSmallestWheelFactor = 0.1f;
/// Fingers closer than this many pixels give no usable ratio.
constexpr float kSmallestPinchDistance = 1;
} // namespace

Gestures& Gestures::Instance() {
    return RunState<Gestures>();
}

bool Gestures::IsDragging() const {
    return std::ranges::any_of(_fingers, &Finger::hasDragged);
}

Vec2 Gestures::Center() const {
    return Average(&Finger::position);
}

Vec2 Gestures::PreviousCenter() const {
    return Average(&Finger::previous);
}

Vec2 Gestures::Average(Vec2 Finger::*point) const {
    if (_fingers.empty())
        return _restingCenter;
    Vec2 sum{0};
    for (const Finger& finger : _fingers)
        sum += finger.*point;
    return sum / static_cast<float>(_fingers.size());
}

float Gestures::PinchRatio() const {
    if (_fingers.size() != 2)
        return 1;
    const float before = glm::distance(_fingers[0].previous, _fingers[1].previous);
    const float now = glm::distance(_fingers[0].position, _fingers[1].position);
    // Fingers going from 100 to 200 pixels apart give 0.5.
    return std::min(before, now) < kSmallestPinchDistance ? 1 : before / now;
}

void Gestures::BeginFrame() {
    _wheelFactor = 1;
    for (Finger& finger : _fingers)
        finger.previous = finger.position;
}

void Gestures::Press(int pointer, Vec2 position) {
    _fingers.push_back({pointer, position, position, position});
    // The mark stays after the other finger lifts, so the last finger of a pinch does not tap.
    for (Finger& finger : _fingers)
        finger.hadCompany |= _fingers.size() > 1;
    onDown(position);
}

void Gestures::Move(int pointer, Vec2 position) {
    const auto finger = std::ranges::find(_fingers, pointer, &Finger::pointer);
    if (finger == _fingers.end())
        return;
    finger->position = position;
    finger->hasDragged |= glm::distance(finger->start, position) > Screen::DragThreshold();
}

void Gestures::Release(int pointer, Vec2 position) {
    // The final position counts towards dragging, so a jump on release is no tap.
    Move(pointer, position);
    const auto finger = std::ranges::find(_fingers, pointer, &Finger::pointer);
    const bool isTap = finger != _fingers.end() && !finger->hasDragged && !finger->hadCompany;
    // Removed before `onTap`, so its listeners no longer find this finger down.
    Cancel(pointer);
    if (isTap)
        onTap(position);
}

void Gestures::Cancel(int pointer) {
    // Taken before the erase, while the leaving finger still counts.
    _restingCenter = Center();
    std::erase_if(_fingers, [pointer](const Finger& finger) { return finger.pointer == pointer; });
}

void Gestures::Wheel(float notches) {
    // Events in one frame add up: two single notches give 0.8, and twenty stop at 0.1.
    _wheelFactor = std::max(_wheelFactor - notches * kWheelAxisPerNotch, kSmallestWheelFactor);
}

} // namespace Engine
