/*
 * Maps linear progress to eased progress. Evaluate answers both ends itself before it picks a
 * shape, so the shape functions only have to be right between them. Most families define just the
 * slow start, and two templates derive the other forms from it.
 */
#include "engine/motion/ease.h"

#include "engine/core/math.h"

#include <cmath>

namespace Engine {
namespace {

// Each family is given by its slow start; its other two forms are mirror images of that.
template <class In>
float Out(In in, float t) {
    // Quad at 0.25 becomes 1 - 0.75 * 0.75, which is 0.4375.
    return 1 - in(1 - t);
}

template <class In>
float InOut(In in, float t) {
    // Each half runs the slow start at double pace and half height, so they meet at 0.5. Quad
    // gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kHalvings = 10;
    // The swing halves with every tenth of the way. At 1 a trace of it would be left, which
    // Evaluate hides by returning the end value itself.
    return 1 - std::exp2(-kHalvings * t) * std::cos(2 * kPi * t / kPeriod);
}

// A fall of one unit of time, then three hops that are each half as long as the one before.
float Bounce(float t) {
    // The fall takes 1 and the hops 1, 0.5 and 0.25.
    constexpr float kTotalTime = 2.75f;
    float x = t * kTotalTime;
    if (x < 1)
        return x * x;
    x -= 1;
    float hop = 1;
    // Finds the hop that `x` lies in. For a `t` of 0.8, `x` is 1.2 after the fall and 0.2 after
    // the first hop, so the result is 1 - 0.2 * 0.3, or 0.94. The bound on `hop` keeps rounding
    // from opening a fourth hop.
    for (; x > hop && hop > 0.25f; hop /= 2)
        x -= hop;
    return 1 - x * (hop - x);
}

float Shake(float t) {
    constexpr float kSwings = 3;
    return std::sin(2 * kPi * kSwings * t) * (1 - t);
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return ease == Ease::Shake ? 0 : 1;
    // Negative until `x` passes overshoot / (overshoot + 1), about 0.63 by default, which is the
    // pull back before the start. It is 1 at 1 for any overshoot.
    const auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quad(t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InBack:
        return back(t);
    case Ease::OutBack:
        return Out(back, t);
    case Ease::InOutBack:
        return InOut(back, t);
    case Ease::OutElastic:
        return Elastic(t);
    case Ease::OutBounce:
        return Bounce(t);
    case Ease::Shake:
        return Shake(t);
    case Ease::Unset:
    case Ease::OutQuad:
        break;
    }
    return Out(Quad, t);
}

} // namespace Engine
