/*
 * Shows properties as rows of icon, value and optional caption. A list gathers its widgets once
 * when it is built; a page then calls Reset and appends its properties, each of which takes the
 * next row.
 */
#include "game/prison/level/pages/attribute_widget.h"

#include "engine/scene/registry.h"
#include "game/framework/assets/ui_config.h"

namespace Gaolwick {

REGISTER_COMPONENT(AttributeWidget);
REGISTER_COMPONENT(AttributeWidgetList);

void AttributeWidget::SetData(const PropertyIconInfo& iconInfo, std::string_view textValue) {
    _icon->AsyncSetSprite(iconInfo.IconUrl1);
    _value->SetText(textValue);
    if (_caption)
        _caption->SetTerm(iconInfo.NameIdt);
}

void AttributeWidgetList::OnBuilt() {
    // Inactive rows are included because unused ones are hidden, and a hidden row must still be
    // found. The order of this search is the order in which rows are filled.
    _allAttributeWidgets = Object().GetComponentsInChildren<AttributeWidget>(Engine::Search::IncludeInactive);
}

void AttributeWidgetList::Reset() {
    for (const Engine::Ref<AttributeWidget>& widget : _allAttributeWidgets)
        widget->Object().SetActive(false);
    // Without this the next Append would go on after the rows of the previous filling.
    _currentAppendIndex = 0;
}

void AttributeWidgetList::Append(const PropertyIconInfo& iconInfo, std::string_view textValue) {
    if (_currentAppendIndex >= _allAttributeWidgets.size())
        return;
    AttributeWidget& widget = *_allAttributeWidgets[_currentAppendIndex++];
    widget.Object().SetActive(true);
    widget.SetData(iconInfo, textValue);
}

void AttributeWidgetList::Append(PropertyIcon type, std::string_view textValue) {
    Append(UIConfig::Instance().GetPropertyIconInfo(type), textValue);
}

} // namespace Gaolwick
