// What a component implements to be touched. Its object's rectangle then takes touches even with nothing to see.
//
// A touch goes to the nearest object, from the one that was hit upwards, that has an enabled handler. The order is
// enter, down, up, click, exit. Nothing begins under a canvas group that is not interactable.
#pragma once

#include "engine/core/math.h"

namespace Engine {

struct PointerEvent {
    int pointer = 0;
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the previous event.
    Vec2 delta{0};
    /// 1 for a click, 2 for the second of two in quick succession, and so on.
    int clickCount = 0;
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the finger is by then, unless the handler was disabled meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The finger that pressed this object comes onto it or leaves it.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// When a drag begins, a pressed object other than the handler's own gets its up and no click.
class DragHandler {
public:
    /// A finger came down on this object or below it; a drag may follow.
    virtual void OnTouch() {}
    /// Of nested handlers, the nearest that prefers the drag's direction gets it, or else the nearest.
    virtual bool PrefersDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// False passes the wheel on upwards.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

} // namespace Engine
