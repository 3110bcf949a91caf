#include "game/features/trial/minigames/case_games.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(CaseGameItem_RiceBag);

void CaseGameItem_RiceBag::OnCreate() {
    for (const auto& collider : Layer2Colliders)
        collider->SetEnabled(false);
}

bool CaseGameItem_RiceBag::OnAnimationEvent(std::string_view name) {
    if (name != "CheckAllClick")
        return false;
    CheckAllClick();
    return true;
}

void CaseGameItem_RiceBag::CheckAllClick() {
    if (Anim->IsPlaying() || !std::ranges::all_of(AllRiceBag, [](const auto& bag) { return bag->TapCount() > 0; }))
        return;
    Anim->Play({this, [this] { OnAnimDone(); }});
}

void CaseGameItem_RiceBag::OnAnimDone() {
    for (const auto& collider : Layer2Colliders)
        collider->SetEnabled(true);
    Object().SetActive(false);
}

} // namespace Gaolwick
