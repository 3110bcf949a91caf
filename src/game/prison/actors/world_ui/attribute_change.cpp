/*
 * Turns a set of attribute changes into a queue of icon, colour and text, and plays the entries
 * one at a time. Init fills the queue and starts the first; each finished animation comes back to
 * PlayNext, until the queue is empty and the widget shuts itself. Enqueue only adds entries, so it
 * counts on a running animation to reach them.
 */
#include "game/prison/actors/world_ui/attribute_change.h"

#include "engine/core/format.h"
#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "game/framework/assets/prisoner_attributes.h"
#include "game/framework/assets/ui_config.h"

namespace Gaolwick {

REGISTER_COMPONENT(AttributeChange);

namespace {

/// The attributes' colours are meant for paper; over the prison they need this much white in them.
constexpr float kLightening = 0.55f;

} // namespace

void AttributeChange::Init(Point point, const PrisonerAttributes& change, Engine::Callback<> close) {
    WorldUiBase::Init(point, std::move(close));
    Enqueue(change);
    PlayNext();
}

void AttributeChange::Enqueue(const PrisonerAttributes& change) {
    for (const PrisonAttributeType type : kPrisonAttributeTypes) {
        const float value = change[type];
        if (value == 0)
            continue;
        const PropertyIconInfo& info = UIConfig::Instance().GetPropertyIconInfo(type);
        // A gain of 5 reads "+5"; a loss gets no prefix, since the number brings its own minus
        // sign.
        _allAttributeChangeInfos.push_back({Engine::Sprite::Load(info.IconUrl1),
                                            Engine::Lerp(info.Color1, Engine::Color{}, kLightening),
                                            Engine::Format("{0}{1:0}", value > 0 ? "+" : "", value)});
    }
}

void AttributeChange::PlayNext() {
    // A change with nothing but zeros ends here straight from Init. A lost target ends the run
    // too, even with entries waiting.
    if (_allAttributeChangeInfos.empty() || !_targetPoint) {
        _valueAnimation->Rewind();
        ManualDisable();
        return;
    }
    const AttributeChangeInfo next = std::move(_allAttributeChangeInfos.front());
    _allAttributeChangeInfos.pop_front();

    _valueIcon->SetSprite(next.Icon);
    _valueText->SetText(next.ValueText);
    _valueText->SetColor(next.Color);
    _valueUi->Object().SetActive(true);
    _valueUi->RebuildLayout();
    Object().SetPosition(_targetPoint->Position());
    _valueAnimation->Play({this, &AttributeChange::OnAnimComplete});
}

void AttributeChange::OnCreate() {
    WorldUiBase::OnCreate();
    _isUpdatePosition = false;
}

void AttributeChange::OnDisable() {
    WorldUiBase::OnDisable();
    // Init appends without clearing, so entries left here would play at the next opening.
    _allAttributeChangeInfos.clear();
    if (_valueAnimation)
        _valueAnimation->Rewind();
}

} // namespace Gaolwick
