// A spot where garbage can lie. Cleaners are sent straight to it, so it is not among `AllInteraction`.
#pragma once

#include "game/prison/actors/interactions/interaction_fixed.h"

namespace Gaolwick {

class FactotumController;
class RoomFactotumInfo;

class InteractionFixedGarbage : public InteractionFixed {
public:
    /// The cleaner who has claimed it.
    Engine::Ref<FactotumController> Lock;
    /// Its room's record, which the cleaners' manager sets.
    Engine::Ref<Gaolwick::RoomFactotumInfo> RoomFactotumInfo;

    InteractionFixedGarbage();

    bool Show() const { return _show; }
    /// Puts a random piece of garbage on the spot, or takes it away.
    void SetShow(bool show);
    /// Tells the room's record, and takes the garbage away.
    void CleanGarbage();

    void OnEnable() override;
    void OnDestroy() override;

private:
    bool _show = false;
    Engine::Ref<Engine::SceneObject> _customerModel;
};

} // namespace Gaolwick
