// After some collections of quests it offers more cash, and after some of groups more gems, for a video.
#pragma once

#include "engine/ui/ui.h"
#include "game/commerce/pages/video_buttons.h"
#include "game/commerce/video_scene_id.h"
#include "game/config/enums/quest_enums.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class QuestRewardPopup : public UIPage {
public:
    /// Opens the pop-up with the offer for a group, or for a quest.
    static void Offer(bool isGroup);
    /// The cash on offer for this allowance: the next hundred.
    static int OfferedCash(int allowance);

    /// The offer does not depend on what has just been collected.
    void SetData(bool isGroup, RewardType rewardType = {}, int rewardAmount = 0);

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;

    VideoSceneId Placement() const;
    void OnDoubleButtonPressed();
    void OnExitButtonClosed();
    void GetReward();
    void EndOffer(bool wasTaken) const;

    bool _isGroupReward = false;
    bool _isPageClosing = false;
    int _reward = 0;

    Engine::Ref<VideoButtons> _videoButtons;
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Sprite _sprCashMainPic;
    Engine::Sprite _sprGemMainPic;

    DERIVED_FIELDS(UIPage, _videoButtons, _exitButton, _rewardText, _rewardImage, _sprCashMainPic, _sprGemMainPic)
};

} // namespace Gaolwick
