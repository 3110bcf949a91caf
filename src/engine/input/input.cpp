/*
 * Queues raw pointer events and plays them in order once a frame, sending each to the receiver or
 * to the gestures. The receiver's answer to a press is kept in `_touches` and decides where that
 * pointer's later events go. Gestures begin their frame before the queue is played, so the new
 * events count towards this frame.
 */
#include "engine/input/input.h"

#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/core/run_state.h"
#include "engine/input/gestures.h"

namespace Engine {

Input& Input::Instance() {
    return RunState<Input>();
}

Input::Input() {
    EveryFrame(Phase::Input, {this, &Input::PlayQueue});
    AppPauseEvent().Add(this, [this](bool isPaused) {
        if (isPaused)
            CancelAll();
    });
}

void Input::Press(int pointer, Vec2 position) {
    _queue.push_back({Action::Press, pointer, position});
}

void Input::Move(int pointer, Vec2 position) {
    _queue.push_back({Action::Move, pointer, position});
}

void Input::Release(int pointer, Vec2 position) {
    _queue.push_back({Action::Release, pointer, position});
}

void Input::CancelAll() {
    _queue.push_back({Action::CancelAll});
}

void Input::Wheel(Vec2 position, float notches) {
    _queue.push_back({Action::Wheel, kMouse, position, notches});
}

void Input::PlayQueue() {
    Gestures::Instance().BeginFrame();
    // The queue is emptied first, so an event queued by a handler waits for the next frame instead
    // of changing the list being walked.
    for (const RawEvent& event : std::exchange(_queue, {}))
        Guarded("input", [&] { Play(event); });
}

void Input::Play(const RawEvent& event) {
    Gestures& gestures = Gestures::Instance();
    // CancelAll carries no position; its default zero would overwrite the real one.
    if (event.action != Action::CancelAll)
        _lastPosition = event.position;

    const auto found = std::ranges::find(_touches, event.pointer, &Touch::pointer);
    // A copy, since erasing the entry invalidates `found` while the touch is still needed.
    const std::optional<Touch> touch = found != _touches.end() ? std::optional(*found) : std::nullopt;
    // If the receiver has been taken away, a claimed touch falls through to the gestures, which
    // ignore a pointer they never saw pressed.
    const bool isClaimed = touch && touch->isClaimed && _receiver;

    switch (event.action) {
    case Action::Press: {
        if (touch) { // Its release was lost.
            _touches.erase(found);
            Cancel(*touch);
        }
        const bool claims = _receiver && _receiver->OnPress(event.pointer, event.position);
        _touches.push_back({event.pointer, claims});
        if (!claims)
            gestures.Press(event.pointer, event.position);
        break;
    }
    case Action::Move:
        if (isClaimed)
            _receiver->OnMove(event.pointer, event.position);
        else
            gestures.Move(event.pointer, event.position);
        break;
    case Action::Release:
        if (touch)
            _touches.erase(found);
        if (isClaimed) {
            _receiver->OnRelease(event.pointer, event.position);
        } else if (_receiver && _receiver->Covers(event.position)) {
            // The move comes first so that the resting center includes where the finger ended;
            // Cancel then removes it without a tap.
            gestures.Move(event.pointer, event.position);
            gestures.Cancel(event.pointer);
        } else {
            gestures.Release(event.pointer, event.position);
        }
        break;
    case Action::CancelAll:
        // The list is emptied before the receiver hears of it, so IsAnyDown is already false in
        // its OnCancel.
        for (const Touch each : std::exchange(_touches, {}))
            Cancel(each);
        break;
    case Action::Wheel:
        if (!_receiver || !_receiver->OnWheel(event.position, event.notches))
            gestures.Wheel(event.notches);
        break;
    }
}

void Input::Cancel(Touch touch) {
    if (touch.isClaimed && _receiver)
        _receiver->OnCancel(touch.pointer);
    else
        Gestures::Instance().Cancel(touch.pointer);
}

} // namespace Engine
