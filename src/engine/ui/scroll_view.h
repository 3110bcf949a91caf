// A window onto a longer child named "Content", which it clips. It is dragged, glides on, springs back from its ends
// and follows the wheel, all in real time. Positions count from the start: the top, or the left.
#pragma once

#include "engine/motion/ease.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

DESCRIBED_ENUM(ScrollDirection, Vertical, Horizontal);

class ScrollView : public UiComponent, public DragHandler {
public:
    /// Fires with the normalised position whenever the view has scrolled.
    Event<float> onScrolled;

    RectTransform& Content() const { return *_content; }

    /// In units, 0..MaxPosition, and beyond while it is pulled past an end. Moving the content by hand changes it too.
    float Position() const;
    float MaxPosition() const;
    /// 0 at the start, 1 at the end; 0 when everything fits.
    float NormalizedPosition() const;

    /// These stop any glide, and take account of content that has just changed.
    void SetPosition(float position) { ScrollTo(position, 0); }
    void SetNormalizedPosition(float fraction);
    void ScrollTo(float position, float seconds, Ease ease = Ease::OutQuad);
    /// Scrolls as little as is needed to show something within the content.
    void ScrollIntoView(const RectTransform& target);
    void StopMovement();
    bool IsDragging() const { return _drag.has_value(); }
    bool IsMoving() const { return _drag || _trip || _velocity != 0; }

    void OnTouch() override { _velocity = 0; }
    bool PrefersDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    void OnBuilt() override;
    void OnLateUpdate() override;
    void OnDisable() override;

protected:
    Axis ScrollAxis() const { return _direction == ScrollDirection::Vertical ? kAxisY : kAxisX; }
    float ViewLength() const;
    /// `ScrollTo` for content that is laid out already.
    void TravelTo(float position, float seconds, Ease ease = Ease::OutQuad);
    /// Moves the content and leaves a drag or a glide to go on.
    void MoveTo(float position);
    /// Called after each move of the content.
    virtual void OnMoved() {}

private:
    struct Drag {
        float startPosition;
        float startFinger;
        float lastPosition;
    };
    struct Trip {
        float from;
        float to;
        float seconds;
        Ease ease;
        float elapsed = 0;
    };

    float FingerPosition(Vec2 screen) const;
    void Glide(float seconds);
    void SnapToPage(float startPosition);

    /// Made when the template has none.
    MaybeRef<RectTransform> _content;
    ScrollDirection _direction = ScrollDirection::Vertical;
    bool _elastic = true;
    /// Comes to rest only at whole view lengths.
    bool _paged = false;

    std::optional<Drag> _drag;
    std::optional<Trip> _trip;
    float _velocity = 0;

    FIELDS(_content, _direction, _elastic, _paged)
};

} // namespace Engine
