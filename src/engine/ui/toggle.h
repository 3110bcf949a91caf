// Switches, and groups of them in which at most one is on. A toggle fires when code changes it, too.
#pragma once

#include "engine/ui/button.h"

namespace Engine {

class Toggle;

/// Holds the toggles below its object, and those that name it.
class ToggleGroup : public Component {
public:
    /// The toggle that is on, if any.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
    /// Whether a tap on the toggle that is on switches it off. Code always can.
    bool _allowSwitchOff = false;
    FIELDS(_allowSwitchOff)
};

/// Shows its descendant named "On" while it is on, and the one named "Off" while it is off; both are optional.
class Toggle : public Selectable {
public:
    /// In a group, the toggle that goes off fires first.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;
    void OnBuilt() override;

private:
    void Set(bool isOn, bool notifies);
    void ShowValue();

    bool _isOn = false;
    MaybeRef<SceneObject> _on;
    MaybeRef<SceneObject> _off;
    MaybeRef<ToggleGroup> _group;
    DERIVED_FIELDS(Selectable, _isOn, _on, _off, _group)
};

} // namespace Engine
