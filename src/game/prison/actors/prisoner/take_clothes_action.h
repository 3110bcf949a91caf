// After his bath a prisoner books a set of clean clothes and fetches it. Where there is none, he stays as he is.
#pragma once

#include "engine/core/ref.h"
#include "game/prison/actors/states/action_state.h"

namespace Gaolwick {

class CleanClothesPoint;
class PrisonerController;
class ToInteractionState;

class TakeClothesAction final : public ActionState {
public:
    /// Set it before each entry.
    Engine::Ref<CleanClothesPoint> ClothesPoint;

    explicit TakeClothesAction(PrisonerController& owner);

    void OnExit() override;

private:
    void Build() override;
    void Book();
    void Take();

    PrisonerController& _owner;
    /// Built on the first entry, with the rest of its states.
    ToInteractionState* _toTakeClothes = nullptr;
    /// Booked and not yet taken.
    int _takeCount = 0;
};

} // namespace Gaolwick
