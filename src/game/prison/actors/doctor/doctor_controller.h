// A doctor. He roams the clinic until it gives him a sickbed, and treats there until the patient leaves.
#pragma once

#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {

class CinicState;
class DoctorStateMachine;

class DoctorController final : public ActorController {
public:
    /// Must be set before `Init`.
    Engine::Ref<Gaolwick::CinicState> CinicState;
    std::shared_ptr<DoctorStateMachine> AiStateMachine;

    void Init(int actorId) override;
    ActorBubbleType GetActorBubbleType() const override;

private:
    void FsmInit() override;
};

} // namespace Gaolwick
