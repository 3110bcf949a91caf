/*
 * Offers a bonus in return for watching a video, gems for a group and cash for a single quest.
 * Offer opens the page and SetData fixes the kind and the amount, which the later steps read from
 * the members. The offer ends either in GetReward, once the video has earned it, or in the exit
 * button, and both report the outcome to the quest manager through EndOffer.
 */
#include "game/features/quests/pages/quest_reward_popup.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/quests/pages/quest_pictures.h"
#include "game/features/quests/quest_config.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/economy/reward_utility.h"

namespace Gaolwick {

REGISTER_COMPONENT(QuestRewardPopup);

void QuestRewardPopup::Offer(bool isGroup) {
    // When the page does not open, there is no pop-up to fill and the offer is dropped.
    if (const auto popup = UIManager::Instance()->OpenPage<QuestRewardPopup>(UIPageID::QuestRewardPopup))
        popup->SetData(isGroup);
}

int QuestRewardPopup::OfferedCash(int allowance) {
    constexpr int kStep = 100;
    // Whole hundreds stay as they are and the rest round up: 250 becomes 200 + 100 = 300, while
    // 300 stays 300 and 0 stays 0.
    return allowance % kStep == 0 ? allowance : allowance / kStep * kStep + kStep;
}

void QuestRewardPopup::OnLoad() {
    _videoButtons->onAccept.Add(this, &QuestRewardPopup::OnDoubleButtonPressed);
    OnClick(_exitButton, this, &QuestRewardPopup::OnExitButtonClosed);
}

void QuestRewardPopup::OnOpenBefore() {
    _isPageClosing = false;
    UiSounds::Popup();
}

void QuestRewardPopup::OnCloseBefore() {
    _isPageClosing = true;
    UiSounds::Close();
}

void QuestRewardPopup::SetData(bool isGroup, RewardType, int) {
    const QuestConfig& config = QuestConfig::Instance();
    _isGroupReward = isGroup;
    // Only the cash is rounded; the gems come straight from the config. The amount is kept, so
    // that what is paid later is what was shown, even if the allowance has changed by then.
    _reward = isGroup ? config.QuestGroupGoldReward
                      : OfferedCash(RewardUtility::CalculateAllowanceReward(config.QuestRewardExParameter));
    _rewardImage->SetSprite(isGroup ? _sprGemMainPic : _sprCashMainPic);
    _rewardText->SetText(Engine::Format("+{0}", _reward));
    _videoButtons->UpdateADBtn();
    AnalyticsUtil::QorVideo(Placement(), "show_button");
}

VideoSceneId QuestRewardPopup::Placement() const {
    return _isGroupReward ? VideoSceneId::questGem : VideoSceneId::questCash;
}

void QuestRewardPopup::OnDoubleButtonPressed() {
    // Once closing has begun, a late press must not start a video.
    if (!_isPageClosing)
        AdMgr::Instance()->ShowRewardVideo(Placement(), {this, &QuestRewardPopup::GetReward});
}

// Runs as the callback of the video, by which time the page may already be closing. The reward is
// paid all the same, and only the second Close is left out.
void QuestRewardPopup::GetReward() {
    EndOffer(true);
    if (_isGroupReward) {
        AccountManager::Instance()->AddGem(_reward);
        AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "yuanbao", "TaskAD_AddGem", _reward);
    } else {
        AccountManager::Instance()->AddCurrLevelCash(_reward);
        AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, "coin", "TaskAD_AddCash", _reward);
    }
    QuestPictures::FlyReward(_isGroupReward ? RewardType::Gem : RewardType::Cash, _reward, *_rewardImage);
    if (!_isPageClosing)
        Close();
}

void QuestRewardPopup::OnExitButtonClosed() {
    // Keeps a repeated press from reporting the refusal twice.
    if (_isPageClosing)
        return;
    const ScopedTransaction transaction(ETransactionName::Quest);
    EndOffer(false);
    Close();
}

// The manager handles quest and group offers apart, so _isGroupReward must still be the value set
// for this offer.
void QuestRewardPopup::EndOffer(bool wasTaken) const {
    if (_isGroupReward)
        QuestManager::Instance()->QuestGroupVideoPanelClose(wasTaken);
    else
        QuestManager::Instance()->QuestVideoPanelClose(wasTaken);
}

} // namespace Gaolwick
