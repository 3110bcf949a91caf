/*
 * Shows, for each attribute that an item changes, where the value stands now and where it will
 * end. AttributeChangeProcess picks the attributes and reads the clock, the list hands out its
 * bars in order, and each bar turns the numbers into two fills. Init must come first, as it lays
 * out the bars that the later updates address by index alone.
 */
#include "game/prison/actors/world_ui/attribute_change_process.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "game/framework/assets/ui_config.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_record.h"
#include "game/prison/level/items/item_attributes.h"

namespace Gaolwick {

REGISTER_COMPONENT(AttributeChangeProcessBar);
REGISTER_COMPONENT(AttributeChangeProcessBarList);
REGISTER_COMPONENT(AttributeChangeProcess);

namespace {

/// How much white is in a bar's pale fill.
constexpr float kPaleness = 0.7f;

} // namespace

void AttributeChangeProcessBar::Init(const Engine::Sprite& icon, Engine::Color bottomProcessColor,
                                     Engine::Color topProcessColor) {
    _propertyIcon->SetSprite(icon);
    _bottomProcess->SetColor(bottomProcessColor);
    _topProcess->SetColor(topProcessColor);
}

// With a range of 0 to 100 and half the time gone, a rise from 40 to 60 gives a moving value of
// 50: the bottom fills to 0.6 and the top to 0.5. A fall from 60 to 40 fills the bottom to 0.5 and
// the top to 0.4.
void AttributeChangeProcessBar::SetProcess(float process, float value, float newValue, float minValue, float maxValue) {
    const auto share = [&](float amount) {
        // An empty range would divide by zero, so it counts as an empty bar.
        return maxValue == minValue ? 0 : Engine::Clamp01((amount - minValue) / (maxValue - minValue));
    };
    const float moving = Engine::Lerp(value, newValue, Engine::Clamp01(process));
    _bottomProcess->SetFillAmount(share(std::max(moving, newValue)));
    _topProcess->SetFillAmount(share(std::min(moving, newValue)));
}

void AttributeChangeProcessBarList::Init() {
    for (const auto& bar : _allProcessBar)
        bar->Object().SetActive(false);
}

bool AttributeChangeProcessBarList::Append(const Engine::Sprite& icon, Engine::Color bottomProcessColor,
                                           Engine::Color topProcessColor) {
    // A bar's active flag is the only record that it is taken. The first inactive one is used, so
    // after Init the bars fill in list order and the nth append gets index n, counted from 0.
    const auto spare =
        std::ranges::find_if(_allProcessBar, [](const auto& bar) { return !bar->Object().IsActiveSelf(); });
    if (spare == _allProcessBar.end())
        return false;
    (*spare)->Init(icon, bottomProcessColor, topProcessColor);
    (*spare)->Object().SetActive(true);
    GetComponent<Engine::RectTransform>()->RebuildLayout();
    return true;
}

void AttributeChangeProcessBarList::SetProcess(std::size_t index, float process, float value, float newValue,
                                               float minValue, float maxValue) {
    if (index < _allProcessBar.size())
        _allProcessBar[index]->SetProcess(process, value, newValue, minValue, maxValue);
}

void AttributeChangeProcessBarList::OnCreate() {
    // Bars that are inactive at this point must be found too, or Append could never hand them out.
    _allProcessBar = Object().GetComponentsInChildren<AttributeChangeProcessBar>(Engine::Search::IncludeInactive);
}

void AttributeChangeProcess::Init(Point point, PrisonerController& prisoner, const ItemAttributes& item, float duration,
                                  SecondsSource getElapsed, Engine::Callback<> close, float attributesFactor) {
    WorldUiBase::Init(point, std::move(close));
    _prisoner = prisoner;
    // The values go in by position, so their order has to match that of PrisonerAttributes.
    _itemAttributes = {item.Cleanliness, item.Satiety, item.Safety, item.Mood, item.Health, item.Comfort};
    _attributesFactor = attributesFactor;
    _duration = duration;
    _getElapsed = std::move(getElapsed);

    _processBarList->Init();
    for (const PrisonAttributeType type : kPrisonAttributeTypes) {
        // ShowProgress skips by the same test in the same order, which keeps its running index on
        // the right bar. Change both together.
        if (_itemAttributes[type] == 0)
            continue;
        const PropertyIconInfo& info = UIConfig::Instance().GetPropertyIconInfo(type);
        _processBarList->Append(Engine::Sprite::Load(info.IconUrl1),
                                Engine::Lerp(info.Color1, Engine::Color{}, kPaleness), info.Color1);
    }
    // Fills the bars at once, so that they don't show the amounts of an earlier use until the next
    // update.
    ShowProgress();
}

const PrisonerAttributes& AttributeChangeProcess::Attributes() const {
    return _prisoner->Record->Attributes;
}

void AttributeChangeProcess::OnLateUpdate() {
    if (ManualUpdate())
        ShowProgress();
}

void AttributeChangeProcess::OnDisable() {
    WorldUiBase::OnDisable();
    _getElapsed = nullptr;
    _prisoner = nullptr;
}

void AttributeChangeProcess::ShowProgress() {
    // Without a duration the change counts as finished, which also avoids a division by zero.
    const float process = _duration > 0 ? _getElapsed() / _duration : 1;
    std::size_t bar = 0;
    for (const PrisonAttributeType type : kPrisonAttributeTypes) {
        if (_itemAttributes[type] == 0)
            continue;
        // The value is read afresh each time, so the target moves with it: at 30, an item worth 20
        // with a factor of 0.5 aims at 40.
        const float value = Attributes()[type];
        _processBarList->SetProcess(bar++, process, value, value + _attributesFactor * _itemAttributes[type], 0,
                                    PrisonerAttributes::GetMaxValueByType(type));
    }
}

} // namespace Gaolwick
