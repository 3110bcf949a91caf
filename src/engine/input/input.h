// The queue of raw touches that a platform feeds. Positions are screen pixels from the bottom left.
//
// Nothing happens when an event is queued: the queue is played in order in the next frame's Input phase, at any time
// scale. A touch is offered to the UI first, and becomes a gesture only if it did not begin over it; a gesture that
// ends over the UI, which came up meanwhile, is no tap. The mouse is one more finger, so there is no hovering: a move
// of a pointer that is not down is dropped.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <vector>

namespace Engine {

/// Whatever lies between the player and the world, which is the UI.
class PointerReceiver {
public:
    /// True claims the touch: its moves and its end then come here, and it is never a gesture.
    virtual bool OnPress(int pointer, Vec2 position) = 0;
    virtual void OnMove(int pointer, Vec2 position) = 0;
    virtual void OnRelease(int pointer, Vec2 position) = 0;
    virtual void OnCancel(int pointer) = 0;
    /// True keeps the wheel from the world.
    virtual bool OnWheel(Vec2 position, float notches) = 0;
    /// Whether a touch that began there now would be claimed.
    virtual bool Covers(Vec2 position) const = 0;

protected:
    ~PointerReceiver() = default;
};

class Input : public Referable {
public:
    /// The pointer that a platform uses for the mouse. Fingers have any other numbers.
    static constexpr int kMouse = -1;

    static Input& Instance();
    Input();

    void Press(int pointer, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Release(int pointer, Vec2 position);
    /// Ends every touch without a click or a tap, as when the window loses the focus. Pausing the app does it too.
    void CancelAll();
    /// `notches` is positive when the wheel turns away from the player, which scrolls up and zooms in.
    void Wheel(Vec2 position, float notches);

    /// Whether any pointer is down, on the UI or on the world.
    bool IsAnyDown() const { return !_touches.empty(); }
    /// Where the latest event was.
    Vec2 LastPosition() const { return _lastPosition; }

    void SetReceiver(PointerReceiver* receiver) { _receiver = receiver; }

private:
    enum class Action { Press, Move, Release, CancelAll, Wheel };
    struct RawEvent {
        Action action;
        int pointer = 0;
        Vec2 position{0};
        float notches = 0;
    };
    struct Touch {
        int pointer;
        bool isClaimed;
    };

    void PlayQueue();
    void Play(const RawEvent& event);
    void Cancel(Touch touch);

    std::vector<RawEvent> _queue;
    std::vector<Touch> _touches;
    PointerReceiver* _receiver = nullptr;
    Vec2 _lastPosition{0};
};

} // namespace Engine
