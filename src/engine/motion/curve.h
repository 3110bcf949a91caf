// A function of time given by keys, smooth between them and level outside them.
// Authored as a list of [time, value] or [time, value, slope]; a key without a slope is level.
#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

class Decoder;
class Json;

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    /// A curve without keys is 0 everywhere.
    Curve() = default;
    /// The keys must be in order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    /// The straight line between two points.
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// The time of the last key; 0 without keys.
    float Length() const { return _keys.empty() ? 0 : _keys.back().time; }

    void ReadFrom(const Json& json, Decoder& decoder);

private:
    std::vector<Key> _keys;
};

} // namespace Engine
