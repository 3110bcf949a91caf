// A prisoner's ordinary day. Each stage is a list of actions; the trigger "ScheduleChange" moves him on to the current
// stage as soon as he has finished what he is using.
#pragma once

#include "engine/core/ref.h"
#include "engine/machine/state_machine.h"

namespace Gaolwick {

class InteractionBase;
class InteractionSequence;
class PrisonerController;
class TakeClothesAction;

enum class PS_Schedule { Null, Select, Sleep, CellDetention, Bathhouse, Work, Canteen };

class PSM_Schedule final : public Engine::StateMachine<PS_Schedule> {
public:
    explicit PSM_Schedule(PrisonerController& owner);

    /// How far he is with that stage's own item, as a step of `ToInteractionState`; empty when he is not after one.
    std::string_view GetDetailedActiveAction(PS_Schedule stage) const;

    void OnEnter() override;
    void OnExit() override;

private:
    using Interaction = Engine::Ref<InteractionBase>;
    using Sequence = std::shared_ptr<InteractionSequence>;

    void OnRequestStateChangeDelay() override;
    Sequence MakeSequence(int rounds, std::vector<std::function<Interaction()>> queriers) const;
    void SelectStage();
    void BookDiningWindow();

    Interaction FindBathBucket() const;
    Interaction FindWork() const;
    Interaction FindDiningTable() const;

    PrisonerController& _owner;
    /// Looked up once, so a canteen that is built later serves only those who come after it.
    Interaction _diningWindow;
    bool _hasLookedForCanteen = false;

    Sequence _sleepInteractionSequence;
    Sequence _roomLeisure;
    Sequence _bathingInteractionSequence;
    Sequence _sportsInteractionSequence;
    Sequence _receiveFoodInteractionSequence;
    std::shared_ptr<TakeClothesAction> _takeClothesAction;
};

} // namespace Gaolwick
