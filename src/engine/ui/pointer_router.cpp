/*
 * Keeps a record for each finger that came down on the UI, and turns its moves into events for the
 * object that it pressed and the one that it drags. A press hit-tests once and remembers the hit.
 * Moves are measured against the press position until the drag threshold is passed, and then a
 * drag handler is chosen from the hit upwards. Release and cancel both end the press first and the
 * drag second, and then drop the record. Events reach handlers through `ForEach`, which tolerates
 * targets that have gone.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

constexpr double kRepeatClickSeconds = 0.3;

/// A handler may disable or destroy anything, so each is looked at afresh when its turn comes.
template <class Handler, class Visit>
void ForEach(const Ref<RectTransform>& rect, Visit visit) {
    if (!rect)
        return;
    // A component that an earlier handler destroyed gives no handler here, and that is tested
    // before the component itself is used.
    for (const Ref<Component>& component : rect->Object().GetComponents<Component>())
        if (auto* handler = dynamic_cast<Handler*>(component.Get()); handler && component->IsActiveAndEnabled())
            Guarded("A touch handler failed", [&] { visit(*handler); });
}

// An empty target sends nothing, so callers pass `pressed` and `dragged` without testing them.
template <class Handler>
void Send(const Lease<RectTransform>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    ForEach<Handler>(target.Get(), [&](Handler& handler) { (handler.*method)(event); });
}

/// The interactable drag handlers from `rect` upwards.
std::vector<Ref<RectTransform>> DraggablesAbove(Ref<RectTransform> rect) {
    // Nearest first; `BeginDrag` relies on this order when it falls back to the front one.
    std::vector<Ref<RectTransform>> found;
    for (; rect; rect = rect->Parent())
        if (HasHandler<DragHandler>(rect->Object()) && rect->GroupsAllowInteraction())
            found.push_back(rect);
    return found;
}

} // namespace

PointerRouter::Touch* PointerRouter::Find(int pointer) {
    const auto found =
        std::ranges::find_if(_touches, [&](const Touch& touch) { return touch.event.pointer == pointer; });
    return found != _touches.end() ? &*found : nullptr;
}

// An object serves one finger at a time, whether for a press or for a drag.
bool PointerRouter::IsInUse(const Ref<RectTransform>& rect) const {
    return std::ranges::any_of(
        _touches, [&](const Touch& touch) { return touch.pressed.Get() == rect || touch.dragged.Get() == rect; });
}

bool PointerRouter::OnPress(int pointer, Vec2 position) {
    const Ref<RectTransform> hit = UiSystem::Get().HitTest(position);
    if (!hit)
        return false;

    Touch touch{.event = {.pointer = pointer, .position = position, .pressPosition = position}, .hit = hit};
    const Ref<RectTransform> target = NearestWith<PointerHandler>(hit);
    // A second finger on a pressed object gets no press, but its touch is still recorded and can
    // begin a drag.
    if (target && target->GroupsAllowInteraction() && !IsInUse(target))
        touch.pressed = target;
    _touches.push_back(touch);

    for (const Ref<RectTransform>& draggable : DraggablesAbove(hit))
        ForEach<DragHandler>(draggable, [](DragHandler& handler) { handler.OnTouch(); });
    Send(touch.pressed, &PointerHandler::OnPointerEnter, touch.event);
    Send(touch.pressed, &PointerHandler::OnPointerDown, touch.event);
    // True even when nothing handles the press: the UI was hit all the same.
    return true;
}

void PointerRouter::OnMove(int pointer, Vec2 position) {
    Touch* touch = Find(pointer);
    if (!touch || touch->event.position == position)
        return;
    PointerEvent& event = touch->event;
    event.delta = position - event.position;
    event.position = position;

    // Until the finger has wandered it counts as inside, even if a moving button has slipped from under it.
    if (!touch->hasWandered) {
        // Measured from the press, not from the last move. With a threshold of 10, moves to 6 and
        // then 12 along a line begin the drag at 12, and the first `OnDrag` has a delta of 6.
        if (glm::distance(position, event.pressPosition) <= Screen::DragThreshold())
            return;
        touch->hasWandered = true;
        BeginDrag(*touch);
    }
    Send(touch->dragged, &DragHandler::OnDrag, event);

    if (touch->pressed) {
        // Compares handlers, not hits, so moving onto a child without a handler of its own still
        // counts as inside.
        const bool isInside = NearestWith<PointerHandler>(UiSystem::Get().HitTest(position)) == touch->pressed.Get();
        if (std::exchange(touch->isInside, isInside) != isInside)
            Send(touch->pressed, isInside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, event);
    }
}

void PointerRouter::BeginDrag(Touch& touch) {
    const std::vector<Ref<RectTransform>> draggables = DraggablesAbove(touch.hit);
    if (draggables.empty())
        return;
    const auto keen = std::ranges::find_if(draggables, [&](const Ref<RectTransform>& draggable) {
        return draggable->Object().FindAs<DragHandler>()->PrefersDrag(touch.event.position - touch.event.pressPosition);
    });
    const Ref<RectTransform> target = keen != draggables.end() ? *keen : draggables.front();

    // When the pressed object is also the one dragged, its press lives on and can still click on
    // release. Any other press ends here without a click.
    if (target != touch.pressed.Get()) {
        EndPress(touch, false);
        // Another finger already holds the target, so `dragged` stays empty and this touch's later
        // drag events go nowhere.
        if (IsInUse(target))
            return;
    }
    touch.dragged = target;
    Send(touch.dragged, &DragHandler::OnBeginDrag, touch.event);
}

void PointerRouter::OnRelease(int pointer, Vec2 position) {
    // Brings `isInside` and the drag up to the final position before the press decides whether it
    // is a click.
    OnMove(pointer, position);
    End(pointer, true);
}

void PointerRouter::OnCancel(int pointer) {
    End(pointer, false);
}

void PointerRouter::End(int pointer, bool mayClick) {
    if (Touch* touch = Find(pointer)) {
        EndPress(*touch, mayClick);
        Send(touch->dragged, &DragHandler::OnEndDrag, touch->event);
        _touches.erase(_touches.begin() + (touch - _touches.data()));
    }
}

void PointerRouter::EndPress(Touch& touch, bool mayClick) {
    // Emptied before any handler is called, so the object no longer counts as pressed by this
    // touch and a later `End` sends it nothing more.
    const Lease<RectTransform> target = std::exchange(touch.pressed, nullptr);
    Send(target, &PointerHandler::OnPointerUp, touch.event);
    // The exit was already sent when the finger left.
    if (!touch.isInside)
        return;
    // Asked again because the up handler may have destroyed the object or switched its group off.
    if (mayClick && target && target->GroupsAllowInteraction()) {
        touch.event.clickCount = CountClick(target.Get());
        Send(target, &PointerHandler::OnPointerClick, touch.event);
    }
    Send(target, &PointerHandler::OnPointerExit, touch.event);
}

// Each click is compared with the one before, not with the first of the series. Clicks on one
// target at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3; the next at 1.8 counts 1 again.
int PointerRouter::CountClick(const Ref<RectTransform>& target) {
    const bool isRepeat = target == _lastClicked && Time::Real() - _lastClickTime < kRepeatClickSeconds;
    _lastClicked = target;
    _lastClickTime = Time::Real();
    return _clickCount = isRepeat ? _clickCount + 1 : 1;
}

bool PointerRouter::OnWheel(Vec2 position, float notches) {
    const Ref<RectTransform> hit = UiSystem::Get().HitTest(position);
    bool isTaken = false;
    // Once a handler takes the wheel, those further up are no longer asked.
    for (const Ref<RectTransform>& draggable : DraggablesAbove(hit))
        ForEach<DragHandler>(draggable, [&](DragHandler& handler) { isTaken = isTaken || handler.OnWheel(notches); });
    // Reports that the UI was under the pointer, whether or not a handler took the wheel.
    return static_cast<bool>(hit);
}

bool PointerRouter::Covers(Vec2 position) const {
    return static_cast<bool>(UiSystem::Get().HitTest(position));
}

} // namespace Engine
