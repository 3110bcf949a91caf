/*
 * Shows the reward for completed events and pays it when a button is pressed. Init fills in the
 * numbers; the plain button pays at once, the video button only when the video is granted. Both
 * ways end alike: the manager's OnGetReward, experience flying from the pressed button, then
 * Close.
 */
#include "game/features/official_business/pages/official_event_reward_page.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/quests/events/pages/prison_event_page.h"
#include "game/framework/messages/account_messages.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(OfficialEventRewardPage);

void OfficialEventRewardPage::OnLoad() {
    // The label's loaded text is the pattern for the count. It is kept because Init overwrites the
    // label, and a second Init would find no placeholder there.
    _eventCountText = EventCountText->GetText();
    OnClick(GetRewardButton, this, &OfficialEventRewardPage::OnGetClick);
    OnClick(GetRewardButton_Ad, this, &OfficialEventRewardPage::OnAdClick);
    // The timer calls UpdateAdUi, so the video button follows a change in availability while the
    // page stays open.
    _timer->SetRealTime(true);
    _timer->SetCallback({this, &OfficialEventRewardPage::UpdateAdUi});
}

void OfficialEventRewardPage::OnOpenBefore() {
    UpdateAdUi();
}

void OfficialEventRewardPage::Init(int count, int exp, int chip) {
    EventCountText->SetText(Format(_eventCountText, count));
    RewardText_Exp->SetText(Format("+{0}", exp));
    RewardText_Chip->SetText(Format("+{0}", chip));
    _exp = exp;
    eventCount = count;
}

void OfficialEventRewardPage::UpdateAdUi() {
    GetRewardButton_Ad->SetInteractable(PrisonEventPage::CanGrantVideo());
}

void OfficialEventRewardPage::FlyFrom(const Ref<Button>& button, int exp) {
    FlyItemManager::Instance()->FlyExpScreenPoint(GainExpEffectType::Strong, button->Rectangle().ScreenCenter(), exp,
                                                  {this, [] { Messages::OnExpUpdate.Broadcast(); }});
}

void OfficialEventRewardPage::OnGetClick() {
    OfficialBusinessManager::Instance()->OnGetReward(false);
    FlyFrom(GetRewardButton, _exp);
    Close();
}

void OfficialEventRewardPage::OnAdClick() {
    AdMgr::Instance()->ShowRewardVideo(eventCount == 1 ? VideoSceneId::OfficialEventsAdReward
                                                       : VideoSceneId::OfficialEventsAdRewardMultiple,
                                       {this, &OfficialEventRewardPage::OnAdGranted});
}

void OfficialEventRewardPage::OnAdGranted() {
    // The grant comes later than the press, so the state is checked again; outside CompleteEvent
    // nothing is paid.
    if (OfficialBusinessManager::Instance()->State != OfficialBusinesState::CompleteEvent)
        return;
    OfficialBusinessManager::Instance()->OnGetReward(true);
    // With 50 experience and a multiple of 3, 150 fly.
    FlyFrom(GetRewardButton_Ad, _exp * OfficialBusinessManager::Instance()->Config.AdRewardMultiple);
    Close();
}

} // namespace Gaolwick
