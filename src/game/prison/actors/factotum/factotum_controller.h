// A cleaner. By the stage of his day he sweeps, washes clothes or carries them to the bathhouses.
#pragma once

#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {

class FactotumStateMachine;
class RoomInstance;

/// A cleaner's home.
struct UtilityRoomInfo {
    Engine::Ref<RoomInstance> UtilityRoom;
};

class FactotumController final : public ActorController {
public:
    /// Where he waits for work. Must be set before `Init`.
    Gaolwick::UtilityRoomInfo UtilityRoomInfo;
    std::shared_ptr<Gaolwick::FactotumStateMachine> FactotumStateMachine;

    void Init(int actorId) override;
    ActorBubbleType GetActorBubbleType() const override;

private:
    void FsmInit() override;
};

} // namespace Gaolwick
