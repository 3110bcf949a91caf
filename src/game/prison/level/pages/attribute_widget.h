// An icon with a value, and a fixed set of them that a page fills from the first on.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/assets/property_icon.h"

namespace Gaolwick {

class AttributeWidget : public Engine::Component {
public:
    void SetData(const PropertyIconInfo& iconInfo, std::string_view textValue);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _value;
    /// Names the property, where the template has room for that.
    Engine::MaybeRef<Engine::Text> _caption;

    FIELDS(_icon, _value, _caption)
};

class AttributeWidgetList : public Engine::Component {
public:
    /// Hides every row.
    void Reset();
    /// Does nothing when every row is in use.
    void Append(const PropertyIconInfo& iconInfo, std::string_view textValue);
    void Append(const PropertyIconInfo& iconInfo) { Append(iconInfo, iconInfo.Name()); }
    void Append(PropertyIcon type, std::string_view textValue);

    void OnBuilt() override;

private:
    std::vector<Engine::Ref<AttributeWidget>> _allAttributeWidgets;
    std::size_t _currentAppendIndex = 0;
};

} // namespace Gaolwick
