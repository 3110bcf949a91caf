#include "game/features/trial/court/trial_actor_name.h"

#include "engine/motion/tween.h"
#include "engine/scene/registry.h"
#include "game/framework/language/loc.h"

namespace Gaolwick {

REGISTER_COMPONENT(WUI_TrialActorName);

void WUI_TrialActorName::SetData(std::string_view name) {
    if (textActorName)
        textActorName->SetText(Loc::GetText(name));
}

void WUI_TrialActorName::OnCreate() {
    WorldUiBase::OnCreate();
    _originScale = Object().LocalScale();
}

void WUI_TrialActorName::ShowAnimated() {
    SetShow(true);
    Object().SetLocalScale(Engine::Vec3{0});
    Engine::Tweens::Scale(Object(), _originScale, kScaleSeconds).SetEase(Engine::Ease::OutBack);
}

// On real time: a case can end under a dialog that stops the game's clock, and the names of those who have been
// heard must not stay up over it.
void WUI_TrialActorName::HideAnimated() {
    Engine::Tweens::Scale(Object(), Engine::Vec3{0}, kScaleSeconds)
        .SetEase(Engine::Ease::InBack)
        .SetRealTime()
        .OnComplete(this, [this] { SetShow(false); });
}

void WUI_TrialActorName::Collapse() {
    SetShow(false);
    Object().SetLocalScale(Engine::Vec3{0});
}

} // namespace Gaolwick
