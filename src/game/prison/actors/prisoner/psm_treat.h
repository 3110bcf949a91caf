// A sick prisoner's stay in the clinic. He takes one treatment after another until his own machine calls him away.
#pragma once

#include "engine/core/ref.h"
#include "engine/machine/state_machine.h"

namespace Gaolwick {

class DoInteractionBaseState;
class PrisonerController;
class SickbedState;
class ToInteractionState;

enum class PS_Treat { Start, ToSickbed };

class PSM_Treat final : public Engine::StateMachine<PS_Treat> {
public:
    explicit PSM_Treat(PrisonerController& owner);

    /// Whether the prison has a sickbed and a doctor.
    static bool IsClinicOpen();

    void OnExit() override;

private:
    /// Most are never ill enough.
    void Build() override;
    void ChooseSickbed();
    void BookSickbed(const DoInteractionBaseState& use);
    void LeaveSickbed();

    PrisonerController& _owner;
    ToInteractionState* _toSickbed = nullptr;
    Engine::Ref<SickbedState> _sickbedState;
};

} // namespace Gaolwick
