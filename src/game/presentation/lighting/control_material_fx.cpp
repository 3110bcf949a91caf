/*
 * Copies the three fields into the properties of each renderer on the object when the component is
 * enabled, so a field changed later has no effect until the next enabling.
 */
#include "game/presentation/lighting/control_material_fx.h"

#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(ControlMaterialFX);

void ControlMaterialFX::OnEnable() {
    for (const Engine::Ref<Engine::Renderer>& renderer : Object().GetComponents<Engine::Renderer>()) {
        renderer->Properties().SetColor("_Color", LightColor);
        renderer->Properties().SetFloat("_Breath_Rate", Breath_Rate);
        renderer->Properties().SetFloat("_FadeDist", FadeDist);
    }
}

} // namespace Gaolwick
