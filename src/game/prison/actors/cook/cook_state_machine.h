// A cook's day: "IdleMove", "Cook" and "FoodDelivery".
#pragma once

#include "engine/machine/state_machine.h"

namespace Gaolwick {

class ActorMoveSate;
class CookController;
class DoInteractionFixedState;

class CookStateMachine final : public Engine::StateMachine<> {
public:
    explicit CookStateMachine(CookController& owner);
};

/// One trip from the kitchen to his canteen, if that needs food, and then his window until the stage ends. The steps
/// are "TakeFood", "DelivererFood" and "ToWork". Leaving gives up everything that he has reserved or promised.
class CSM_FoodDelivery final : public Engine::StateMachine<> {
public:
    explicit CSM_FoodDelivery(CookController& owner);

    void OnExit() override;

private:
    void Begin();
    void PickUp();
    void PutDown();
    void GoToWork();
    void Promise(const DoInteractionFixedState& customer);
    void EndPromise();

    CookController& _owner;
    ActorMoveSate& _takeFood;
    ActorMoveSate& _delivererFood;
    /// Who is coming for a portion. It is only ever compared.
    const DoInteractionFixedState* _promisedTo = nullptr;
};

} // namespace Gaolwick
