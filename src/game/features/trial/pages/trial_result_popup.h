// The verdict: on a win the case's ending, its rewards, and the choice of collecting them or doubling them for a
// video; on a loss what went wrong, and the choice of trying again or, for a side case, giving up.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "game/commerce/pages/video_buttons.h"
#include "game/features/trial/trial_types.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

// One page for both verdicts. Each opening has to be followed by exactly one of the two SetData
// calls, since they set every button's visibility and the callbacks behind the visible ones.
class TrialResultPopup : public UIPage {
public:
    // Copies the rewards and takes over the callbacks. The id is that of the case just won and is
    // used on closing.
    void SetDataSucc(bool isVital, const std::string& desc, const std::vector<TrialReward>& rewardData,
                     Engine::Callback<> onBtnGet, Engine::Callback<> onBtnDouble, int caseID);
    // Takes no rewards and no id; a main case gets a free retry, a side case a retry for a video
    // or the way out.
    void SetDataFail(bool isVital, const std::string& desc, Engine::Callback<> onBtnNo,
                     Engine::Callback<> onBtnTryAgain);

private:
    void OnCreate() override;
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;

    void OnGet();
    void OnNo();
    void OnDoubleGain();
    void FlyRewards() const;
    void ShowLook(bool isSuccess);

    // Decides the strength of the experience effect when the rewards fly.
    bool _isVital = false;
    // The case won, or -1 before any data and after a loss.
    int _caseID = -1;
    // The rewards as configured, without the level's rate for side cases.
    std::vector<TrialReward> _currRewardsModel;
    // Of the four, a win sets get and double, a loss sets no and try again; the other two keep
    // older values, but their buttons are hidden.
    Engine::Callback<> _onBtnNoClick;
    Engine::Callback<> _onBtnGetClick;
    Engine::Callback<> _onBtnTryAgainClick;
    Engine::Callback<> _onBtnDoubleClick;

    Engine::Ref<Engine::Text> _textDesc;
    Engine::Ref<Engine::Text> _textDescFail;
    Engine::Ref<Engine::SceneObject> _imgTitleSuccess;
    Engine::Ref<Engine::SceneObject> _imgSuccessLightEffect;
    Engine::Ref<Engine::SceneObject> _imgTitleFail;
    Engine::Ref<Engine::SceneObject> _rectReward;
    // Its spacing depends on the number of rewards: 80 for one or two, 10 from three on.
    Engine::Ref<Engine::Row> _layoutReward;
    Engine::Ref<Engine::SceneObject> _rectMoneyReward;
    Engine::Ref<Engine::SceneObject> _rectGoldReward;
    Engine::Ref<Engine::SceneObject> _rectExpReward;
    Engine::Ref<Engine::Text> _textMoneyAmount;
    Engine::Ref<Engine::Text> _textGold;
    Engine::Ref<Engine::Text> _textExp;
    Engine::Ref<Engine::Button> _btnNo;
    Engine::Ref<Engine::Button> _btnGet;
    Engine::Ref<Engine::Button> _btnTryAgain;
    Engine::Ref<VideoButtons> _btnTryAgainVideo;
    Engine::Ref<VideoButtons> _btnGetDouble;

    DERIVED_FIELDS(UIPage, _textDesc, _textDescFail, _imgTitleSuccess, _imgSuccessLightEffect, _imgTitleFail,
                   _rectReward, _layoutReward, _rectMoneyReward, _rectGoldReward, _rectExpReward, _textMoneyAmount,
                   _textGold, _textExp, _btnNo, _btnGet, _btnTryAgain, _btnTryAgainVideo, _btnGetDouble)
};

} // namespace Gaolwick
