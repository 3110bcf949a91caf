// What the fingers on the world are doing: tap, drag, pinch and wheel. A touch that began over the UI is not counted.
//
// The readings are refreshed in the Input phase and hold for the whole frame. Positions are screen pixels from the
// bottom left.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"

#include <vector>

namespace Engine {

class Gestures {
public:
    static Gestures& Instance();

    /// A finger came down on the world.
    Event<Vec2> onDown;
    /// A finger that was alone on the world was lifted near where it came down.
    Event<Vec2> onTap;

    /// The fingers that are down on the world. The held mouse button is one.
    int TouchCount() const { return static_cast<int>(_fingers.size()); }
    /// Whether one of them has moved too far to be a tap.
    bool IsDragging() const;

    /// The middle of the fingers; with none, where it last was.
    Vec2 Center() const;
    /// The middle of the same fingers one frame earlier, so a finger that comes or goes causes no jump.
    Vec2 PreviousCenter() const;
    /// The distance between two fingers one frame earlier over that distance now: below 1 while they spread. It is 1
    /// unless exactly two are down.
    float PinchRatio() const;
    /// 1 minus this frame's wheel axis, which is a tenth for each notch. Exactly 1 while the pointer is over the UI.
    float WheelFactor() const { return _wheelFactor; }

private:
    friend class Input;

    struct Finger {
        int pointer;
        Vec2 start;
        Vec2 previous;
        Vec2 position;
        bool hasDragged = false;
        bool hadCompany = false;
    };

    void BeginFrame();
    void Press(int pointer, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Release(int pointer, Vec2 position);
    void Cancel(int pointer);
    void Wheel(float notches);
    Vec2 Average(Vec2 Finger::*point) const;

    std::vector<Finger> _fingers;
    Vec2 _restingCenter{0};
    float _wheelFactor = 1;
};

} // namespace Engine
