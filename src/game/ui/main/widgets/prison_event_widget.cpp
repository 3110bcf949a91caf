/*
 * Shows the button of the current prison event with a countdown that turns urgent near its end.
 * The event's message, or a page opening while an event is on offer, leads to Show, which resets
 * the look and plays the entrance. The frame hook then updates the time and fill, and switches to
 * the hurried animation once. The hurry flag joins these steps and must be cleared for each new
 * showing.
 */
#include "game/ui/main/widgets/prison_event_widget.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/quests/events/prison_event_config.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/ui/main/hub_rules.h"

namespace Gaolwick {

using namespace Engine;

namespace {

/// None while no event is on offer.
std::optional<float> SecondsToAnswer() {
    const PrisonEventManager& events = *PrisonEventManager::Instance();
    return events.IsEventShowed() ? std::optional(events.EventTimeLeft()) : std::nullopt;
}

} // namespace

void PrisonEventWidget::SetUp() {
    // It first shows in the middle of play, and its pictures are among the slowest to paint.
    PaintAheadUnder(_prisonEventButton->Object());
    _prisonEventButton->onClick.Add(this, &PrisonEventWidget::FocusEvent);
    Messages::OnPrisonEventShow.AddListener(this, &PrisonEventWidget::Show);
    Messages::OnPrisonEventEnd.AddListener(this, [this] { Hub::SetShown(_prisonEventButton, false); });
}

void PrisonEventWidget::OnPageOpening() {
    // A button that is already active is left alone, so returning to the page does not replay its
    // entrance.
    if (!SecondsToAnswer())
        Hub::SetShown(_prisonEventButton, false);
    else if (!_prisonEventButton->Object().IsActiveSelf())
        Show();
}

void PrisonEventWidget::OnPageFrame() {
    const std::optional<float> secondsLeft = SecondsToAnswer();
    if (!secondsLeft)
        return;
    // Rounded up and held at zero: 9.2 seconds left read as 10, and a time slightly below zero
    // reads as 0.
    _prisonEventTimeText->SetText(HubRules::Sexagesimal(std::max(0, static_cast<int>(std::ceil(*secondsLeft)))));
    // The fill is the share of the full countdown that is left, so it shrinks from 1 towards 0.
    _prisonEventProgressImage->SetFillAmount(*secondsLeft / PrisonEventConfig::Instance().EventCountDownSecond);
    // The time is tested first, so the flag is set only when the limit is reached, and the block
    // runs once for each showing.
    if (*secondsLeft <= _showEventUrgentTipsTime && !std::exchange(_isEventHurryAnimPlaying, true)) {
        _animEventBreath->Pause();
        _eventWaitTimeUi->SetActive(true);
        _animEventBreathHurry->Play();
    }
}

void PrisonEventWidget::Show() {
    Hub::SetShown(_prisonEventButton, true);
    _isEventHurryAnimPlaying = false;
    _animEventBreathHurry->Rewind();
    _eventWaitTimeUi->SetActive(false);
    _animEventBrust->Play({this, &PrisonEventWidget::PlayEventBreath});
    // Fills in time and progress at once instead of leaving old values until the next frame. It
    // comes last because it may already start the hurry, which the lines above would undo.
    OnPageFrame();
}

void PrisonEventWidget::FocusEvent() {
    UiSounds::Click();
    PrisonEventManager::Instance()->FocusEvent();
    AnalyticsUtil::OnUIButtonClick("mainpage_event", false);
}

// Called when the entrance animation ends. The hurry may have begun during it, and the calm
// breathing must not start on top.
void PrisonEventWidget::PlayEventBreath() {
    if (!_isEventHurryAnimPlaying)
        _animEventBreath->Play();
}

REGISTER_COMPONENT(PrisonEventWidget);

} // namespace Gaolwick
