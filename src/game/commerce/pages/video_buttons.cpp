/*
 * Switches between three buttons according to the player's ad status and whether a video is ready.
 * OnCreate ties UpdateADBtn to the refresh timer and to ticket changes, and both buttons that can
 * be accepted end in Accept.
 */
#include "game/commerce/pages/video_buttons.h"

#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

REGISTER_COMPONENT(VideoButtons);

void VideoButtons::OnCreate() {
    _adButton->onClick.Add(this, &VideoButtons::Accept);
    _skipAdButton->onClick.Add(this, &VideoButtons::Accept);
    _noAdButton->onClick.Add(&UiSounds::Click);
    _adRefresh->SetCallback({this, &VideoButtons::UpdateADBtn});
    Messages::OnAdTicketChanged.AddListener(this, &VideoButtons::UpdateADBtn);
}

void VideoButtons::SetLabel(std::string_view text) {
    _adLabel->SetText(text);
    _skipAdLabel->SetText(text);
    _noAdLabel->SetText(text);
}

// Exactly one button stays active. A player with no-ads or a ticket gets the skip button even when
// no video is loaded, because isVideoFree also makes hasAd true.
void VideoButtons::UpdateADBtn() {
    const AccountManager& account = *AccountManager::Instance();
    const bool isVideoFree = account.IsNoAds() || account.HasAdTicket();
    const bool hasAd = isVideoFree || AdMgr::Instance()->HasRewardVideo();
    _skipAdButton->Object().SetActive(isVideoFree);
    _adButton->Object().SetActive(hasAd && !isVideoFree);
    _noAdButton->Object().SetActive(!hasAd);
}

void VideoButtons::Accept() {
    UiSounds::Click();
    onAccept();
}

} // namespace Gaolwick
