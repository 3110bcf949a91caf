// The reward of official events completed without playing them, taken plainly or multiplied after a video.
#pragma once

#include "engine/ui/ui.h"
#include "game/framework/ui/controls/ui_refresh.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class OfficialEventRewardPage : public UIPage {
public:
    // Needs OnLoad to have run, since it fills in the pattern saved there.
    void Init(int eventCount, int exp, int chip);

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void UpdateAdUi();
    void OnGetClick();
    void OnAdClick();
    // Pays only while the manager is still in CompleteEvent.
    void OnAdGranted();
    void FlyFrom(const Engine::Ref<Engine::Button>& button, int exp);

    Engine::Ref<Engine::Text> EventCountText;
    Engine::Ref<Engine::Text> RewardText_Exp;
    Engine::Ref<Engine::Text> RewardText_Chip;
    Engine::Ref<Engine::Button> GetRewardButton;
    Engine::Ref<Engine::Button> GetRewardButton_Ad;
    std::string GetRewardButton_Ad_NoAd;
    Engine::Ref<UIRefresh> _timer;

    // The count label's pattern, filled in anew by each Init.
    std::string _eventCountText;
    // Kept before any multiple; the video path multiplies it for the flight.
    int _exp = 0;
    // Chooses the video scene: 1 takes the single one, another count the multiple one.
    int eventCount = 0;

    DERIVED_FIELDS(UIPage, EventCountText, RewardText_Exp, RewardText_Chip, GetRewardButton, GetRewardButton_Ad,
                   GetRewardButton_Ad_NoAd, _timer)
};

} // namespace Gaolwick
