/*
 * Offers the player compensation for a failed rebellion in return for watching a video. The amount
 * is worked out as the window opens and waits in _reward until the video's callback pays it. The
 * rebellion context is told of the payment, and separately when the window has closed, whether or
 * not anything was paid.
 */
#include "game/prison/inmates/rebellion/pages/rebellion_failure_window.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/inmates/rebellion/rebellion_rules.h"
#include "game/prison/level/economy/reward_utility.h"

namespace Gaolwick {

REGISTER_COMPONENT(RebellionFailureWindow);

void RebellionFailureWindow::OnLoad() {
    OnClick(_closeButton, this, [this] { Close(); });
    _videoButtons->onAccept.Add(this, &RebellionFailureWindow::WatchVideo);
}

void RebellionFailureWindow::OnOpenBefore() {
    // Worked out anew at each opening, so an amount left unpaid earlier is replaced, not added to.
    _reward = RebellionRules::Compensation(
        RewardUtility::CalculateAllowanceReward(RebellionConfig::Instance().RebellionFailureAbsReward));
    _rewardText->SetText(Engine::Format("× {0}", _reward));
    UiSounds::Popup();
    AnalyticsUtil::QorVideo(VideoSceneId::rebellionFailure, "show_button");
}

void RebellionFailureWindow::OnCloseBefore() {
    UiSounds::Close();
}

void RebellionFailureWindow::OnCloseAfter() {
    if (const auto prisoners = PrisonerManager::Current())
        prisoners->RebellionContext().OnRebellionFailureCompensationWindowClose();
}

void RebellionFailureWindow::WatchVideo() {
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::rebellionFailure, {this, &RebellionFailureWindow::Compensate});
}

void RebellionFailureWindow::Compensate() {
    // The amount is set to 0 as it is handed over, so a second callback pays nothing. Without a
    // prisoner manager it stays untouched.
    if (const auto prisoners = PrisonerManager::Current(); prisoners && _reward > 0)
        prisoners->RebellionContext().OnRebellionFailureAbsReward(std::exchange(_reward, 0));
    // The window may already have been closed by the time the callback comes. The payment above
    // does not depend on its being open.
    if (UIManager::Instance()->IsPageOpen(ID()))
        Close();
}

} // namespace Gaolwick
