/*
 * Finds the keys on either side of a time and joins them with a cubic. The search relies on keys
 * in order of time, which reading from JSON checks.
 */
#include "engine/motion/curve.h"

#include "engine/core/codec.h"

#include <algorithm>

namespace Engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // With this slope at both keys the cubic reduces to a straight line. Ends at the same time get
    // 0 instead of a division by zero.
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{startTime, startValue, slope}, {endTime, endValue, slope}};
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // This is the first key strictly later than the time, so the span below is above 0 even when
    // two keys share a time. Such a pair makes a jump, and at that time the later key counts.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& a = next[-1];
    if (next == _keys.end())
        return a.value;

    // The cubic that has both keys' values and slopes.
    const float span = next->time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    // Between level keys of 0 and 1, a quarter of the way gives 0.0625 * 2.5, about 0.156.
    return a.value + (next->value - a.value) * t * t * (3 - 2 * t) + span * t * u * (a.slope * u - next->slope * t);
}

void Curve::ReadFrom(const Json& json, Decoder& decoder) {
    std::vector<std::vector<float>> rows;
    decoder.Read(json, rows);
    _keys.clear();
    for (const std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 3)
            throw Error("a curve's key is [time, value] or [time, value, slope]");
        _keys.push_back({row[0], row[1], row.size() == 3 ? row[2] : 0});
    }
    if (!std::ranges::is_sorted(_keys, {}, &Key::time))
        throw Error("a curve's keys must be in order of time");
}

} // namespace Engine
