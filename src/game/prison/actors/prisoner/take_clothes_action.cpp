/*
 * Books one set of clothes at ClothesPoint, sends the prisoner there, and on completion takes the
 * set and clears his dirty model. The open booking is kept in _takeCount, so that the same amount
 * is later either taken or cancelled.
 */
#include "game/prison/actors/prisoner/take_clothes_action.h"

#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/service/clean_clothes_point.h"
#include "game/prison/actors/states/to_interaction_state.h"

namespace Gaolwick {

TakeClothesAction::TakeClothesAction(PrisonerController& owner) : _owner(owner) {}

// Every prisoner has one, and most of a crowd has not bathed yet.
void TakeClothesAction::Build() {
    using enum AllActionState;
    _toTakeClothes = &Add<ToInteractionState>(ToTakeClothes, _owner);
    _toTakeClothes->SkipGoNearby = true;
    SetStartState(TakeClothesActionStart);
    AddState(TakeClothesActionStart, {.onEnter = [this] { Book(); }});
    AddState(TakeClothesComplete, {.onEnter = [this] { Take(); }});
    AddTransition(ToTakeClothes, TakeClothesComplete, [this] { return _toTakeClothes->InteractionComplete(); });
}

void TakeClothesAction::Book() {
    using enum AllActionState;
    // With no point, or no unbooked set, the action finishes at once and nothing is booked.
    if (!ClothesPoint || ClothesPoint->ClothesCount() <= 0) {
        SetFinished(true);
        return;
    }
    _toTakeClothes->Target = ClothesPoint->GetComponent<InteractionBase>();
    _takeCount = ClothesPoint->ToTakeClothes(1);
    RequestStateChange(ToTakeClothes);
}

void TakeClothesAction::Take() {
    // Zeroing the count here keeps OnExit from cancelling a booking that TakeClothes has already
    // settled.
    ClothesPoint->TakeClothes(std::exchange(_takeCount, 0));
    _owner.SetDirtyModel(false);
    SetFinished(true);
}

void TakeClothesAction::OnExit() {
    ActionState::OnExit();
    // The count is still 1 if he is called away before Take, and 0 after it.
    if (ClothesPoint)
        ClothesPoint->ToTakeClothesCancel(_takeCount);
    _takeCount = 0;
    ClothesPoint = nullptr;
}

} // namespace Gaolwick
