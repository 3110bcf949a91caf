// A beaten rebel's walk to the penalty room, and his wait there until the rebellion's context lets him go.
#pragma once

#include "engine/core/ref.h"
#include "engine/machine/state_machine.h"

namespace Gaolwick {

class ActorMoveSate;
class PrisonerController;
class RoomInstance;

enum class PS_RebellionPenalty { Start, MoveToPenalty, MoveToPenaltyComplete, WaitRelease };

class PSM_RebellionPenalty final : public Engine::StateMachine<PS_RebellionPenalty> {
public:
    /// The seconds that `WaitRelease` lasts.
    float WaitReleaseTime = 0;
    /// He may go back to his schedule.
    bool Release = false;

    explicit PSM_RebellionPenalty(PrisonerController& owner);

    void OnExit() override;

private:
    /// Only rebels are punished.
    void Build() override;
    void SetOff();
    void Wait();
    void LeaveRoom();

    PrisonerController& _owner;
    ActorMoveSate* _moveToPenalty = nullptr;
    Engine::Ref<RoomInstance> _penaltyRoom;
};

} // namespace Gaolwick
