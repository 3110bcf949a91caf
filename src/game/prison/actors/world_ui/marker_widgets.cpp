#include "game/prison/actors/world_ui/marker_widgets.h"

#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

REGISTER_COMPONENT(RunTips);
REGISTER_COMPONENT(InteractionCountDownItem);
REGISTER_COMPONENT(WUI_Hp);
REGISTER_COMPONENT(WUI_Bubble);
REGISTER_COMPONENT(ReleasedFromPrisonUI);

void InteractionCountDownItem::Init(Point point, SecondsSource getDuration, SecondsSource getElapsed,
                                    Engine::Callback<> onClick, Engine::Callback<> close) {
    WorldUiBase::Init(point, std::move(close));
    _getDuration = std::move(getDuration);
    _getElapsed = std::move(getElapsed);
    _onClick = std::move(onClick);
    _fillImage->SetFillAmount(0);
}

void InteractionCountDownItem::OnSpeedUpClick() {
    // The action may close this widget, which clears the member.
    const Engine::Callback<> onClick = _onClick;
    onClick();
}

void InteractionCountDownItem::OnCreate() {
    WorldUiBase::OnCreate();
    _speedUpBtn->onClick.Add(this, &InteractionCountDownItem::OnSpeedUpClick);
}

void InteractionCountDownItem::OnLateUpdate() {
    if (!ManualUpdate())
        return;
    const float duration = _getDuration();
    _fillImage->SetFillAmount(duration > 0 ? _getElapsed() / duration : 1);
}

void InteractionCountDownItem::OnDisable() {
    WorldUiBase::OnDisable();
    _getDuration = nullptr;
    _getElapsed = nullptr;
    _onClick = nullptr;
}

void WUI_Hp::Init(Point point, Engine::Callback<> close) {
    WorldUiBase::Init(point, std::move(close));
    SetProcess(1);
}

void WUI_Bubble::OpenAnimation() {
    _openAni->Play();
}

void WUI_Bubble::OnCreate() {
    WorldUiBase::OnCreate();
    _isUpdateScaleWithCamera = true;
}

void ReleasedFromPrisonUI::Init(Point point, Engine::Callback<> onClick, Engine::Callback<> close) {
    WorldUiBase::Init(point, std::move(close));
    _onClick = std::move(onClick);
    SetOffered(true);
}

void ReleasedFromPrisonUI::SetOffered(bool isOffered) {
    _button->Object().SetActive(isOffered);
    SetShow(isOffered);
}

void ReleasedFromPrisonUI::ResetPoint(Point point) {
    if (!_targetPoint)
        _targetPoint = point;
}

void ReleasedFromPrisonUI::OnCreate() {
    WorldUiBase::OnCreate();
    _button->onClick.Add(this, &ReleasedFromPrisonUI::OnClick);
}

void ReleasedFromPrisonUI::OnLateUpdate() {
    if (IsOffered())
        ManualUpdate();
}

void ReleasedFromPrisonUI::OnClick() {
    UiSounds::Click();
    // It goes first, since the release may return this widget to the pool and hand it to the next prisoner.
    SetOffered(false);
    const Engine::Callback<> onClick = _onClick;
    onClick();
    AnalyticsUtil::OnUIButtonClick("mainpage_prisonerout", false);
}

} // namespace Gaolwick
