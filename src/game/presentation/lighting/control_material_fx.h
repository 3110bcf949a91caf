// Gives one glowing effect object its own colour and rhythm. Its renderer should have the "Aura" material.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

class ControlMaterialFX final : public Engine::Component {
public:
    Engine::Color LightColor{0, 0, 1, 1};
    /// Breaths a second.
    float Breath_Rate = 1;
    /// The height at which the light has faded out; 0 for none.
    float FadeDist = 0;

    void OnEnable() override;

    FIELDS(LightColor, Breath_Rate, FadeDist)
};

} // namespace Gaolwick
