// Turns the touches that land on the UI into the events of pointer.h. Only the UI's own code includes this.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Whether an enabled component of the object implements `Handler`.
template <class Handler>
bool HasHandler(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
    });
}

/// The first rectangle from `rect` upwards that has such a handler.
template <class Handler>
Ref<RectTransform> NearestWith(Ref<RectTransform> rect) {
    while (rect && !HasHandler<Handler>(rect->Object()))
        rect = rect->Parent();
    return rect;
}

class PointerRouter final : public PointerReceiver {
public:
    bool OnPress(int pointer, Vec2 position) override;
    void OnMove(int pointer, Vec2 position) override;
    void OnRelease(int pointer, Vec2 position) override;
    void OnCancel(int pointer) override;
    bool OnWheel(Vec2 position, float notches) override;
    bool Covers(Vec2 position) const override;

private:
    struct Touch {
        PointerEvent event;
        Ref<RectTransform> hit;
        /// Leases, so that a press ends when its object goes back to a pool.
        Lease<RectTransform> pressed;
        Lease<RectTransform> dragged;
        bool isInside = true;
        bool hasWandered = false;
    };

    Touch* Find(int pointer);
    bool IsInUse(const Ref<RectTransform>& rect) const;
    void BeginDrag(Touch& touch);
    void EndPress(Touch& touch, bool mayClick);
    void End(int pointer, bool mayClick);
    int CountClick(const Ref<RectTransform>& target);

    std::vector<Touch> _touches;
    Ref<RectTransform> _lastClicked;
    double _lastClickTime = 0;
    int _clickCount = 0;
};

} // namespace Engine
