#include "game/prison/actors/world_ui/marker_widgets.h"

#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/actors/world_ui/bubble_room.h"

#include <algorithm>

namespace Gaolwick {
namespace {

/// In design units: how near a bubble may come to the side of the screen, and how far its tail keeps from its ends.
constexpr float kScreenMargin = 8;
constexpr float kTailCorner = 22;
/// How long a bubble takes to fade away from the hub, or back.
constexpr float kFadeSeconds = 0.15f;

} // namespace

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
    Place(true);
}

void WUI_Bubble::OnCreate() {
    WorldUiBase::OnCreate();
    _isUpdateScaleWithCamera = true;
    // Its fade follows whether it is clear of the hub where it stands, hidden or not.
    _isFollowedWhileHidden = true;
    _body = Object().FindDescendant("SpeechBubble")->GetComponent<Engine::RectTransform>();
    _tail = _body->Object().FindDescendant("Tail")->GetComponent<Engine::RectTransform>();
    _group = Object().GetOrAddComponent<Engine::CanvasGroup>();
    _bodyHome = _body->AnchoredPosition();
    _tailHome = _tail->AnchoredPosition();
}

void WUI_Bubble::OnLateUpdate() {
    if (ManualUpdate())
        Place(false);
}

// Runs after the move to the anchor, so that it measures where the bubble is drawn in this frame.
void WUI_Bubble::Place(bool isAtOnce) {
    if (isAtOnce)
        _body->RebuildLayout();
    _body->SetAnchoredPosition(_bodyHome);
    _tail->SetAnchoredPosition(_tailHome);
    const Engine::Rect home = _body->ScreenRect();
    const float pixelsPerUnit = home.Width() / std::max(_body->LocalRect().Width(), 1.0f);
    if (home.IsEmpty() || pixelsPerUnit <= 0)
        return;

    // The body slides onto the screen; the tail stays over the speaker as long as the body's corners allow. Over a
    // speaker near the top edge the bubble, its tail and all, slides down as far as the screen needs, its tail still
    // hanging towards him. One whose speaker is out of sight, beyond any edge, is left where it is, as it would point
    // at nobody on the screen; one over a speaker just at the edge still comes.
    const Engine::Vec2 screen = Engine::Screen::Size();
    const float margin = kScreenMargin * Engine::Screen::Scale();
    const Engine::Vec2 speakerAt = Object().GetComponent<Engine::RectTransform>()->ScreenCenter();
    const bool isSpeakerInSight = Engine::Rect{Engine::Vec2(-margin), screen + margin}.Contains(speakerAt);
    const Engine::Rect tailSeen = _tail->ScreenRect();
    const Engine::Rect upright{{std::min(home.min.y, tailSeen.min.y), home.min.x}, {home.max.y, home.max.x}};
    const float shift = isSpeakerInSight ? BubbleRoom::ShiftOntoScreen(home, screen.x, margin) / pixelsPerUnit : 0;
    const float rise = isSpeakerInSight ? BubbleRoom::ShiftOntoScreen(upright, screen.y, margin) / pixelsPerUnit : 0;
    const float tailReach =
        std::max(0.0f, _body->LocalRect().Width() / 2 - kTailCorner - _tail->LocalRect().Width() / 2);
    _body->SetAnchoredPosition(_bodyHome + Engine::Vec2(shift, rise));
    _tail->SetAnchoredPosition(_tailHome + Engine::Vec2(std::clamp(-shift, -tailReach, tailReach), 0));

    Engine::Rect placed = home;
    placed.min += Engine::Vec2(shift, rise) * pixelsPerUnit;
    placed.max += Engine::Vec2(shift, rise) * pixelsPerUnit;
    _isClear = BubbleRoom::IsClear(placed, BubbleRoom::HubAreas());
    const float target = _isClear ? 1.0f : 0.0f;
    const float step = isAtOnce ? 1.0f : Engine::Time::UnscaledDelta() / kFadeSeconds;
    const float alpha = _group->Alpha();
    _group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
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
    _buttonHome = _button->Rectangle().AnchoredPosition();
}

void ReleasedFromPrisonUI::OnLateUpdate() {
    if (IsOffered() && ManualUpdate() && Show())
        KeepClearOfHub();
}

// Runs after the move to the anchor, so that it measures where the sign is drawn in this frame.
void ReleasedFromPrisonUI::KeepClearOfHub() {
    Engine::RectTransform& rect = _button->Rectangle();
    const Engine::Rect drawn = rect.ScreenRect();
    const float pixelsPerUnit = drawn.Width() / std::max(rect.LocalRect().Width(), 1.0f);
    if (drawn.IsEmpty() || pixelsPerUnit <= 0)
        return;
    const Engine::Vec2 aside = (rect.AnchoredPosition() - _buttonHome) * pixelsPerUnit;
    const Engine::Rect home{drawn.min - aside, drawn.max - aside};
    const Engine::Vec2 place = _buttonHome + BubbleRoom::NearestClearShift(home, BubbleRoom::HubAreas(), pixelsPerUnit);
    if (place != rect.AnchoredPosition())
        rect.SetAnchoredPosition(place);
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
