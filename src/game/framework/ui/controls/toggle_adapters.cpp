/*
 * Both components subscribe to the toggle's onValueChanged when they are created, and turn each
 * new value into an animator trigger or a slider position.
 */
#include "game/framework/ui/controls/toggle_adapters.h"

#include "engine/motion/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/toggle.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(ToggleAnimatorTrigger);
REGISTER_COMPONENT(ToggleSlider);

void ToggleAnimatorTrigger::OnCreate() {
    GetComponent<Toggle>()->onValueChanged.Add(this, &ToggleAnimatorTrigger::OnToggled);
}

void ToggleAnimatorTrigger::OnToggled(bool isOn) {
    const Ref<Animator> animator = GetComponent<Animator>();
    // The opposite trigger is cleared first, since one still pending after a quick flip could fire
    // later and bring back the old look.
    animator->ResetTrigger(isOn ? _offTrigger : _onTrigger);
    animator->SetTrigger(isOn ? _onTrigger : _offTrigger);
}

void ToggleSlider::OnCreate() {
    GetComponent<Toggle>()->onValueChanged.Add(this, [this](bool isOn) {
        if (_slider)
            _slider->SetValue(isOn ? 1 : 0);
    });
}

} // namespace Gaolwick
