// Fingers on the things of an investigation, besides taps: what lies under one, and a thing that knows it is held.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

/// Whether the first thing of the investigation's layer under that point is, or lies below, `target`.
bool IsUnderFinger(const Engine::SceneObject& target, Engine::Vec2 screenPoint);

/// Knows when a finger that came down on it is held; what follows the drag is the scene's.
class MiniGameDragObj final : public Engine::Component {
public:
    bool IsDragging() const { return isDragging; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// The object whose colliders take the finger; its own when empty.
    Engine::MaybeRef<Engine::SceneObject> leanSelectble;

private:
    void OnFingerDown(Engine::Vec2 screenPoint);

    bool isDragging = false;

    FIELDS(leanSelectble)
};

} // namespace Gaolwick
