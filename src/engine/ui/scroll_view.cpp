/*
 * Turns drags, wheel notches and calls into one position along the scroll axis and shifts the
 * content to match. Each late update advances one kind of movement: a drag if there is one, else a
 * timed trip, else a glide at `_velocity`. Both a new drag and `TravelTo` first clear the trip and
 * the velocity. The class moves its content through `MoveTo` alone, which tells the derived class
 * and then the listeners.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

#include <cmath>

namespace Engine {
namespace {

/// A longer frame is treated as this long, so that a hitch does not fling the content away.
constexpr float kLongestStep = 0.1f;
/// Rates of decay, per second: of a glide, of the distance past an end, and of the memory of the finger's speed.
constexpr float kFriction = 2.5f;
// A rate r leaves exp(-r * t) of a quantity after t seconds, whatever the frame rate. At 14 the
// distance past an end halves in about 0.05 s.
constexpr float kSpring = 14;
constexpr float kSpeedMemory = 20;
/// Units a second below which a glide stops, and units within which an end counts as reached.
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
/// How readily the content follows a finger past an end.
constexpr float kStretchiness = 0.55f;

constexpr float kWheelStep = 110;
constexpr float kWheelSeconds = 0.15f;
constexpr float kPageTurnSeconds = 0.25f;
/// A page is turned if the swipe would carry it halfway within this time.
constexpr float kPageLookAhead = 0.25f;

/// Follows the pull less and less, and never by the whole view.
float Stretched(float pull, float viewLength) {
    // With a view of 500, a pull of 500 moves the content by about 177. The view length must be
    // above zero, which `OnDrag` checks.
    return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * kStretchiness / viewLength + 1)), pull);
}

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::OnBuilt() {
    Rectangle().parts.clip = this;
    if (_content)
        return;
    // The content is anchored to the view's start edge and has its pivot there, so that a change
    // of length leaves its start in place.
    const Rect band = AnchorArea(ScrollAxis() == kAxisY ? Anchor::TopStretch : Anchor::LeftStretch);
    _content = SceneObject::Create("Content", Object())->GetOrAddComponent<RectTransform>();
    _content->SetAnchors(band.min, band.max);
    _content->SetPivot(band.Center());
}

void ScrollView::OnDisable() {
    // A drag cut off here gets no page snap, and later drag events find no `_drag` and do nothing.
    _drag.reset();
    StopMovement();
}

float ScrollView::ViewLength() const {
    // Measured on the content's parent, which need not be this object's own rectangle.
    return Content().Parent()->Size()[ScrollAxis()];
}

float ScrollView::Position() const {
    const Rect view = Content().Parent()->LocalRect();
    const Rect content = Content().LocalRect();
    const Vec3& pivot = Content().Object().LocalPosition();
    // Y points up, so content whose top edge is 120 above the view's top is at position 120.
    // Horizontally it is the left edge, 120 to the left. The sums assume content that is neither
    // scaled nor rotated.
    return ScrollAxis() == kAxisY ? pivot.y + content.max.y - view.max.y : view.min.x - pivot.x - content.min.x;
}

float ScrollView::MaxPosition() const {
    return std::max(0.0f, Content().Size()[ScrollAxis()] - ViewLength());
}

float ScrollView::NormalizedPosition() const {
    return InverseLerp(0, MaxPosition(), Position());
}

void ScrollView::MoveTo(float position) {
    const float step = position - Position();
    if (step == 0)
        return;
    Content().SetAnchoredPosition(Content().AnchoredPosition() +
                                  (ScrollAxis() == kAxisY ? Vec2(0, step) : Vec2(-step, 0)));
    // The derived class comes first, so that listeners of `onScrolled` find it up to date.
    OnMoved();
    onScrolled(NormalizedPosition());
}

void ScrollView::SetNormalizedPosition(float fraction) {
    Rectangle().RebuildLayout();
    TravelTo(fraction * MaxPosition(), 0);
}

void ScrollView::ScrollTo(float position, float seconds, Ease ease) {
    Rectangle().RebuildLayout();
    TravelTo(position, seconds, ease);
}

void ScrollView::TravelTo(float position, float seconds, Ease ease) {
    StopMovement();
    position = std::clamp(position, 0.0f, MaxPosition());
    if (seconds > 0) {
        _trip = Trip{Position(), position, seconds, ease};
        return;
    }
    // A finger that is dragging goes on from the new place.
    if (_drag) {
        // Shifting the start by the same step keeps the next `OnDrag` from undoing the jump, and
        // the new `lastPosition` keeps the jump out of the finger's speed. Both must precede
        // `MoveTo`, as the step is taken from the old position.
        _drag->startPosition += position - Position();
        _drag->lastPosition = position;
    }
    MoveTo(position);
}

void ScrollView::ScrollIntoView(const RectTransform& target) {
    Rectangle().RebuildLayout();
    // Distance of the rectangle's top left corner along the axis, in the content's space.
    // Subtracting the content's own value below cancels the effect of its pivot.
    auto startOf = [this](const RectTransform& rect) {
        const Rect own = rect.LocalRect();
        const Vec3 point =
            Content().Object().InverseTransformPoint(rect.Object().TransformPoint({own.min.x, own.max.y, 0}));
        return ScrollAxis() == kAxisY ? -point.y : point.x;
    };
    const float start = startOf(target) - startOf(Content());
    const float end = start + target.Size()[ScrollAxis()];
    // With a view of 200 at position 0, a target from 300 to 400 leads to 200, where its end just
    // shows. One already in sight changes nothing, and one longer than the view is shown from its
    // start.
    TravelTo(std::min(start, std::max(Position(), end - ViewLength())), 0);
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _trip.reset();
}

bool ScrollView::PrefersDrag(Vec2 direction) const {
    // An exact diagonal counts as vertical.
    return (std::abs(direction.y) >= std::abs(direction.x)) == (ScrollAxis() == kAxisY);
}

float ScrollView::FingerPosition(Vec2 screen) const {
    const Vec2 local = Rectangle().ScreenToLocal(screen).value_or(Vec2(0));
    // The signs make it grow as `Position` does: a finger that moves up by 30 scrolls on by 30.
    return ScrollAxis() == kAxisY ? local.y : -local.x;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    // The finger's place before this event is the start, so that the movement which began the drag
    // is not lost.
    _drag = Drag{Position(), FingerPosition(event.position - event.delta), Position()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag)
        return;
    // Worked out from the start of the drag and not step by step, so that a finger returning from
    // past an end finds the content where it was.
    const float wanted = _drag->startPosition + FingerPosition(event.position) - _drag->startFinger;
    const float within = std::clamp(wanted, 0.0f, MaxPosition());
    MoveTo(_elastic && ViewLength() > 0 ? within + Stretched(wanted - within, ViewLength()) : within);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // Without paging, the velocity gathered during the drag stays and becomes the glide.
    const std::optional<Drag> drag = std::exchange(_drag, std::nullopt);
    if (drag && _paged)
        SnapToPage(drag->startPosition);
}

void ScrollView::SnapToPage(float startPosition) {
    const float page = std::max(ViewLength(), 1.0f);
    const float first = std::round(startPosition / page);
    // With pages of 400, a drag from 400 released at 500 with a speed of 600 looks ahead to 650
    // and turns to page 2. At a speed of 100 it reaches 525 and goes back to page 1. One swipe
    // turns one page at most.
    const float reached = std::round((Position() + _velocity * kPageLookAhead) / page);
    TravelTo(std::clamp(reached, first - 1, first + 1) * page, kPageTurnSeconds);
}

bool ScrollView::OnWheel(float notches) {
    if (_drag || MaxPosition() == 0)
        return false;
    // Notches add up from the target of the running trip, so two quick ones go 220 and not less. A
    // paged view ignores the wheel until its trip is over.
    if (!_paged)
        TravelTo((_trip ? _trip->to : Position()) - notches * kWheelStep, kWheelSeconds);
    else if (!_trip)
        TravelTo(Position() - std::copysign(ViewLength(), notches), kPageTurnSeconds);
    return true;
}

void ScrollView::OnLateUpdate() {
    const float seconds = std::min(Time::UnscaledDelta(), kLongestStep);
    // Time that stands still would otherwise divide by zero below.
    if (seconds <= 0)
        return;
    if (_drag) {
        const float speed = (Position() - std::exchange(_drag->lastPosition, Position())) / seconds;
        // Recent frames weigh most, so a finger that rests before it lifts leaves hardly any
        // glide.
        _velocity = Lerp(speed, _velocity, std::exp(-kSpeedMemory * seconds));
    } else if (_trip) {
        _trip->elapsed += seconds;
        // Copied and cleared before the move, because a listener may start a new trip, which must
        // survive.
        const Trip trip = *_trip;
        if (trip.elapsed >= trip.seconds)
            _trip.reset();
        MoveTo(glm::mix(trip.from, trip.to, Evaluate(trip.ease, trip.elapsed / trip.seconds)));
    } else {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    const float position = Position() + _velocity * seconds;
    const float within = std::clamp(position, 0.0f, MaxPosition());
    const bool isPastEnd = position != within;
    // Content at rest still goes on from here if it lies past an end, for instance after it became
    // shorter.
    if (_velocity == 0 && std::abs(position - within) < kRestingDistance / 2)
        return;

    _velocity *= std::exp(-(isPastEnd ? 2 * kSpring : kFriction) * seconds);
    if (std::abs(_velocity) < kRestingSpeed || (isPastEnd && !_elastic))
        _velocity = 0;
    // In a frame of 1/60 s, 20 units past the end become about 16. Once under `kRestingDistance`,
    // the content lands exactly on the end.
    const float overshoot = _elastic ? (position - within) * std::exp(-kSpring * seconds) : 0;
    MoveTo(std::abs(overshoot) < kRestingDistance ? within : within + overshoot);
}

} // namespace Engine
