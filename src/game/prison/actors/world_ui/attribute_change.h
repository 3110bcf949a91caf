// What the use of an item did for a prisoner: one number after another rises from where he stands. It closes itself
// after the last. Icons and colours are those of UIConfig::PropertyInfos.
#pragma once

#include "engine/assets/sprite.h"
#include "game/prison/actors/world_ui/world_ui_base.h"

#include <deque>

namespace Engine {
class AnimationSequence;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Gaolwick {

struct PrisonerAttributes;

struct AttributeChangeInfo {
    Engine::Sprite Icon;
    Engine::Color Color;
    std::string ValueText;
};

class AttributeChange final : public WorldUiBase {
public:
    void Init(Point point, const PrisonerAttributes& change, Engine::Callback<> close);
    /// Attributes that did not change are left out.
    void Enqueue(const PrisonerAttributes& change);
    void PlayNext();
    void OnAnimComplete() { PlayNext(); }

    void OnCreate() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::RectTransform> _valueUi;
    Engine::Ref<Engine::Text> _valueText;
    Engine::Ref<Engine::Image> _valueIcon;
    Engine::Ref<Engine::AnimationSequence> _valueAnimation;
    std::deque<AttributeChangeInfo> _allAttributeChangeInfos;

    DERIVED_FIELDS(WorldUiBase, _valueUi, _valueText, _valueIcon, _valueAnimation)
};

} // namespace Gaolwick
