/*
 * Manages the widgets over one character's head, of which the prioritised ones share a single
 * visible place. The show methods take a widget through `Open`, initialise it with an anchor and a
 * callback for its end, and call `UpdatePriority`. `Close` returns it to the pool and hands the
 * place to the next in order. A widget that is open but outranked is kept hidden, not closed. The
 * counts of clothes and food stand outside this order.
 */
#include "game/prison/actors/world_ui/actor_world_ui.h"

#include "engine/scene/registry.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/pools/prefab_pool.h"
#include "game/prison/actors/world_ui/attribute_change.h"
#include "game/prison/actors/world_ui/attribute_change_process.h"
#include "game/prison/actors/world_ui/count_widgets.h"
#include "game/prison/actors/world_ui/marker_widgets.h"
#include "game/prison/actors/world_ui/pressure_value.h"
#include "game/prison/actors/world_ui/world_ui.h"

namespace Gaolwick {

REGISTER_COMPONENT(ActorWorldUi);

namespace {

/// The widget that is open, or else a new one.
template <class Widget>
Widget& Open(Engine::Ref<Widget>& widget, const Engine::Template& prefab) {
    // An open widget is reused, so a caller that goes on to `Init` sets up the same one again with
    // new arguments.
    if (!widget)
        widget = WorldUI::TakeWidget<Widget>(prefab);
    return *widget;
}

} // namespace

template <class Widget>
void ActorWorldUi::Close(Engine::Ref<Widget>& widget) {
    // The member is emptied before the widget goes back, so a second close, even one set off by
    // the return, does nothing. The local reference keeps the widget alive meanwhile.
    if (const Engine::Ref<Widget> open = std::exchange(widget, nullptr)) {
        PrefabPool::ReturnToPool(open->Object());
        UpdatePriority();
    }
}

void ActorWorldUi::InitReleaseFromPrisonUI(Engine::Callback<> onClick) {
    // The last callback withdraws the offer but keeps the widget, so `SetReleaseFromPrisonUI` can
    // offer it again.
    Open(_releasedFromPrisonUI, UIConfig::Instance().ReleasedFromPrisonPrefab)
        .Init(_releaseFromPrisonUIPosition, std::move(onClick), {this, [this] { SetReleaseFromPrisonUI(false); }});
    UpdatePriority();
}

bool ActorWorldUi::SetReleaseFromPrisonUI(bool isShow) {
    // False tells the caller that there is no widget yet and that `InitReleaseFromPrisonUI` has to
    // come first.
    if (!_releasedFromPrisonUI)
        return false;
    _releasedFromPrisonUI->SetOffered(isShow);
    _releasedFromPrisonUI->ResetPoint(_releaseFromPrisonUIPosition);
    UpdatePriority();
    return true;
}

void ActorWorldUi::CloseReleaseFromPrisonUI() {
    // Needs the widget, so it comes before `Close`, which empties the member.
    if (_releasedFromPrisonUI)
        _releasedFromPrisonUI->RevoveAction();
    Close(_releasedFromPrisonUI);
}

void ActorWorldUi::ShowHp() {
    // A rebellion asks for the bar at each blow that leaves its victim alive. Returning here keeps
    // the open bar as it is.
    if (_hpUi)
        return;
    Open(_hpUi, UIConfig::Instance().HpPrefab).Init(_hpUIPosition, {this, &ActorWorldUi::CloseHp});
    UpdatePriority();
}

void ActorWorldUi::SetHpColor(Engine::Color color) {
    if (_hpUi)
        _hpUi->SetHpColor(color);
}

void ActorWorldUi::SetHpUiProcess(float process) {
    if (_hpUi)
        _hpUi->SetProcess(process);
}

void ActorWorldUi::CloseHp() {
    Close(_hpUi);
}

void ActorWorldUi::ShowBubble(const std::string& text) {
    // The line being spoken stays, and the new text is dropped.
    if (_bubbleUi)
        return;
    WUI_Bubble& bubble = Open(_bubbleUi, UIConfig::Instance().ActorBubblePrefab);
    bubble.Init(_actorBubbleUIPosition, {this, &ActorWorldUi::CloseBubble});
    bubble.SetText(text);
    bubble.OpenAnimation();
    UpdatePriority();
}

void ActorWorldUi::CloseBubble() {
    Close(_bubbleUi);
}

void ActorWorldUi::ShowCountDown(SecondsSource getDuration, SecondsSource getElapsed, Engine::Callback<> onClick) {
    // Unlike the health bar and the bubble, a countdown that is already open is set up anew with
    // the new sources and click.
    Open(_countDownUi, UIConfig::Instance().InteractionCountDownItemPrefab)
        .Init(_countDownUIPosition, std::move(getDuration), std::move(getElapsed), std::move(onClick),
              {this, &ActorWorldUi::CloseCountDown});
    UpdatePriority();
}

void ActorWorldUi::CloseCountDown() {
    Close(_countDownUi);
}

void ActorWorldUi::ShowRunTips() {
    Open(_runTipsUi, UIConfig::Instance().RunTipsPrefab).Init(_runUIPosition, {this, &ActorWorldUi::CloseRunTips});
    UpdatePriority();
}

void ActorWorldUi::CloseRunTips() {
    Close(_runTipsUi);
}

void ActorWorldUi::ShowAttributeChange(const PrisonerAttributes& change) {
    // Changes that arrive while one is on display join its queue, where a second `Init` would
    // replace it.
    if (_attributeChangeUi) {
        _attributeChangeUi->Enqueue(change);
        return;
    }
    Open(_attributeChangeUi, UIConfig::Instance().AttributeChangePrefab)
        .Init(_attributeChangeUIPosition, change, {this, &ActorWorldUi::CloseAttributeChange});
    UpdatePriority();
}

void ActorWorldUi::CloseAttributeChange() {
    Close(_attributeChangeUi);
}

void ActorWorldUi::ShowAttributeChangeProcess(PrisonerController& prisoner, const ItemAttributes& itemAttributes,
                                              float duration, SecondsSource getElapsed, float attributesFactor) {
    // Uses the same anchor as the plain attribute change. The two do not overlap, since
    // `UpdatePriority` shows at most one of them.
    Open(_attributeChangeProcessUi, UIConfig::Instance().AttributeChangeProcessPrefab)
        .Init(_attributeChangeUIPosition, prisoner, itemAttributes, duration, std::move(getElapsed),
              {this, &ActorWorldUi::CloseAttributeChangeProcess}, attributesFactor);
    UpdatePriority();
}

void ActorWorldUi::CloseAttributeChangeProcess() {
    Close(_attributeChangeProcessUi);
}

void ActorWorldUi::ShowPressureValue(PrisonerController& prisoner) {
    Open(_pressureValueUi, UIConfig::Instance().PressureValuePrefab)
        .Init(prisoner, _pressureUIPosition, {this, &ActorWorldUi::ClosePressureValue});
    UpdatePriority();
}

void ActorWorldUi::ClosePressureValue() {
    Close(_pressureValueUi);
}

void ActorWorldUi::ShowCleanClothesCount(std::function<int()> getCount) {
    // Not part of `UpdatePriority`, so neither `Hide` nor another widget affects it. While a count
    // is open, a new `getCount` is ignored.
    if (!_cleanClothesCountUi)
        _cleanClothesCountUi = CleanClothesCount::New(_cleanClothesCountUIPosition, std::move(getCount));
}

void ActorWorldUi::CloseCleanClothesCount() {
    if (const auto count = std::exchange(_cleanClothesCountUi, nullptr))
        count->Close();
}

void ActorWorldUi::ShowFoodCount(std::function<std::pair<int, int>()> getCount) {
    if (!_foodCountUi)
        _foodCountUi = WUI_FoodCount::New(_foodCountUIPosition, std::move(getCount));
}

void ActorWorldUi::CloseFoodCount() {
    if (const auto count = std::exchange(_foodCountUi, nullptr))
        count->Close();
}

void ActorWorldUi::Show() {
    // Lifts the ban and no more: of the open widgets, just the first in order appears.
    _hideAll = false;
    UpdatePriority();
}

void ActorWorldUi::Hide() {
    _hideAll = true;
    UpdatePriority();
}

void ActorWorldUi::UpdatePriority() {
    // A release widget that is not offered is left out of the order, so it does not hold the place
    // while it waits.
    const bool offersRelease = _releasedFromPrisonUI && _releasedFromPrisonUI->IsOffered();
    WorldUiBase* const byPriority[] = {offersRelease ? _releasedFromPrisonUI.Get() : nullptr,
                                       _hpUi.Get(),
                                       _bubbleUi.Get(),
                                       _countDownUi.Get(),
                                       _runTipsUi.Get(),
                                       _attributeChangeUi.Get(),
                                       _attributeChangeProcessUi.Get(),
                                       _pressureValueUi.Get()};
    // With `_hideAll` set the place counts as taken from the start, and every open widget in the
    // list is told to hide.
    bool isPlaceFree = !_hideAll;
    for (WorldUiBase* widget : byPriority) {
        // The first open widget gets true and the later ones false. With health, bubble and
        // pressure open, health shows; once it closes, the bubble does. Closed entries are skipped
        // without using up the place.
        if (widget)
            widget->SetShow(std::exchange(isPlaceFree, false));
    }
}

// The object may be handed to another character within this frame, before the widgets could miss their anchors.
void ActorWorldUi::OnDisable() {
    if (_isQuit)
        return;
    ClosePressureValue();
    CloseAttributeChangeProcess();
    CloseAttributeChange();
    CloseRunTips();
    CloseCountDown();
    CloseBubble();
    CloseHp();
    // Withdrawn and not closed, unlike the others, so this widget stays with the object.
    SetReleaseFromPrisonUI(false);
    // A fighter who died in a rebellion was hidden, and the next user of the object must not
    // inherit that. No update has to follow, as nothing in the order is left to show.
    _hideAll = false;
}

} // namespace Gaolwick
