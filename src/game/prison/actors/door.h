// Doors swing open while any character stands in their box. They are only seen: nobody waits for one.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

/// Plays the animation sequences of its object forward to open, and backward to close.
class Door : public Engine::Component {
public:
    /// Relative to the door's position, in world units and along the world's axes.
    Engine::Bounds TriggerOpen = Engine::Bounds::FromCenterSize(Engine::Vec3(0), Engine::Vec3(1));

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool isOpen);

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _isOpen = false;

    FIELDS(TriggerOpen)
};

} // namespace Gaolwick
