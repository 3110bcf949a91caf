/*
 * Keeps at most one toggle of a group on: SetGroup enters a toggle in the group's list, and Set,
 * which taps and code both reach, switches off the one that was on.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found =
        std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found != _toggles.end() ? *found : nullptr;
}

void Toggle::OnBuilt() {
    Selectable::OnBuilt();
    SetGroup(_group ? Ref<ToggleGroup>(_group) : GetComponentInParent<ToggleGroup>(Search::IncludeInactive));
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group)
        std::erase(_group->_toggles, this);
    _group = group;
    if (group) {
        // Asked before this toggle joins the list, so it cannot find itself; if another is on,
        // this one goes off without firing.
        _isOn = _isOn && !group->ActiveToggle();
        group->_toggles.push_back(this);
    }
    ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = _isOn && _group && !_group->_allowSwitchOff;
    if (IsInteractable() && !mustStayOn)
        SetIsOn(!_isOn);
}

void Toggle::Set(bool isOn, bool notifies) {
    if (_isOn == isOn)
        return;
    // Looked up before `_isOn` changes, or the search could find this toggle instead of the one to
    // switch off.
    const Ref<Toggle> previous = isOn && _group ? _group->ActiveToggle() : nullptr;
    _isOn = isOn;
    ShowValue();
    if (previous)
        previous->Set(false, notifies);
    if (notifies)
        onValueChanged(isOn);
}

void Toggle::ShowValue() {
    if (_on)
        _on->SetActive(_isOn);
    if (_off)
        _off->SetActive(!_isOn);
}

} // namespace Engine
