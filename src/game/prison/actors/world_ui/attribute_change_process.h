// The bars over a prisoner who is using an item, one for each attribute that it changes. Icons and colours are those of
// UIConfig::PropertyInfos.
#pragma once

#include "engine/assets/sprite.h"
#include "game/framework/assets/prisoner_attributes.h"
#include "game/prison/actors/world_ui/world_ui_base.h"

namespace Engine {
class Image;
}

namespace Gaolwick {

class PrisonerController;

/// One upright bar. Of the moving value and the final one, the pale fill shows the larger and the strong one the
/// smaller.
class AttributeChangeProcessBar final : public Engine::Component {
public:
    void Init(const Engine::Sprite& icon, Engine::Color bottomProcessColor, Engine::Color topProcessColor);
    /// `process` says how far the value has moved from `value` to `newValue`, from 0 to 1.
    void SetProcess(float process, float value, float newValue, float minValue, float maxValue);

private:
    Engine::Ref<Engine::Image> _propertyIcon;
    Engine::Ref<Engine::Image> _bottomProcess;
    Engine::Ref<Engine::Image> _topProcess;

    FIELDS(_propertyIcon, _bottomProcess, _topProcess)
};

class AttributeChangeProcessBarList final : public Engine::Component {
public:
    /// Puts every bar away.
    void Init();
    /// False when no bar is left.
    bool Append(const Engine::Sprite& icon, Engine::Color bottomProcessColor, Engine::Color topProcessColor);
    /// Ignores an index beyond the bars.
    void SetProcess(std::size_t index, float process, float value, float newValue, float minValue, float maxValue);

    void OnCreate() override;

private:
    std::vector<Engine::Ref<AttributeChangeProcessBar>> _allProcessBar;
};

class AttributeChangeProcess final : public WorldUiBase {
public:
    void Init(Point point, PrisonerController& prisoner, const ItemAttributes& itemAttributes, float duration,
              SecondsSource getElapsed, Engine::Callback<> close, float attributesFactor);
    const PrisonerAttributes& Attributes() const;

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void ShowProgress();

    Engine::Ref<AttributeChangeProcessBarList> _processBarList;
    Engine::Ref<PrisonerController> _prisoner;
    /// What the item gives, before the factor.
    PrisonerAttributes _itemAttributes;
    float _attributesFactor = 1;
    float _duration = 0;
    SecondsSource _getElapsed;

    DERIVED_FIELDS(WorldUiBase, _processBarList)
};

} // namespace Gaolwick
