// Components that pass the changes of the toggle on their object on to something that shows them.
#pragma once

#include "engine/ui/slider.h"

namespace Gaolwick {

/// Sets one of two triggers of the animator on its object.
class ToggleAnimatorTrigger : public Engine::Component {
public:
    void OnCreate() override;

private:
    void OnToggled(bool isOn);

    std::string _onTrigger = "On";
    std::string _offTrigger = "Off";

    FIELDS(_onTrigger, _offTrigger)
};

/// Moves a slider, by default the one named "Slider", to 1 or 0.
class ToggleSlider : public Engine::Component {
public:
    void OnCreate() override;

private:
    Engine::MaybeRef<Engine::Slider> _slider;

    FIELDS(_slider)
};

} // namespace Gaolwick
