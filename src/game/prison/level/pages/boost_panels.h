// The three pop-ups that sell a boost for a video. They need nothing but to be opened by their ids.
#pragma once

#include "game/commerce/pages/video_buttons.h"
#include "game/commerce/video_scene_id.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

// A subclass supplies the placement and the reward. If it overrides OnLoad, OnOpenBefore or
// OnCloseBefore it must call the version here too, or it loses the button wiring, the report of
// its showing or the sounds.
class BoostPanel : public UIPage {
public:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseBefore() override;

protected:
    // Names the panel both in the video request and in the analytics event sent at opening.
    virtual VideoSceneId Placement() const = 0;
    // The base neither closes the panel nor saves anything after this; each override decides on
    // both.
    virtual void OnVideoGranted() = 0;
    // Reached by the exit button only. An override that adds bookkeeping must still call Close,
    // and closing after a reward skips that bookkeeping.
    virtual void OnExit() { Close(); }

private:
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<VideoButtons> _videoButtons;

    DERIVED_FIELDS(UIPage, _exitButton, _videoButtons)
};

// One video activates the boost once and ends the pop-up.
class SuperAccelerationPanel : public BoostPanel {
public:
    void OnOpenBefore() override;

private:
    VideoSceneId Placement() const override { return VideoSceneId::superAcceleration; }
    void OnVideoGranted() override;

    Engine::Ref<Engine::Text> _descText;

    DERIVED_FIELDS(BoostPanel, _descText)
};

/// Each video adds time and lights a step. All the steps together earn gems.
class DoubleGainPanel : public BoostPanel {
public:
    void OnLoad() override;
    void OnOpenBefore() override;
    // Refreshes only the countdown. The steps and the gem button change through RefreshSteps, at
    // opening and after a video or a claim.
    void OnUpdate() override;

private:
    VideoSceneId Placement() const override { return VideoSceneId::doubleGain; }
    void OnVideoGranted() override;
    void OnExit() override;
    // Plays the pop of the step that `count` has just reached, counted from 1.
    void OnProgressChange(int count);
    void RefreshSteps();
    void OnExRewardButtonClick();

    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> _timeCountText;
    Engine::Ref<Engine::SceneObject> _timeCountNotVaildText;
    // Needs at least one child per step, in order and each with an Image. An AnimationSequence on
    // a child is optional.
    Engine::Ref<Engine::SceneObject> _progressContainer;
    Engine::Ref<Engine::Image> _exProgressImage;
    Engine::Ref<Engine::Button> _exRewardButton;
    Engine::Ref<Engine::AnimationSequence> _animRewardBreath;
    Engine::Ref<Engine::Text> _exRewardCountText;
    Engine::Ref<Engine::Text> _goldReward;
    Engine::Sprite _progressUncompleteImage;
    Engine::Sprite _progressCompleteImage;

    DERIVED_FIELDS(BoostPanel, _descriptionText, _timeCountText, _timeCountNotVaildText, _progressContainer,
                   _exProgressImage, _exRewardButton, _animRewardBreath, _exRewardCountText, _goldReward,
                   _progressUncompleteImage, _progressCompleteImage)
};

/// A handout of cash. Declining it makes the next one larger and sooner.
class AllowancePanel : public BoostPanel {
public:
    void OnOpenBefore() override;
    void OnCloseBefore() override;

private:
    VideoSceneId Placement() const override { return VideoSceneId::allowance; }
    void OnVideoGranted() override;
    void OnExit() override;

    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::RectTransform> _iconTrans;

    // Set at each opening and paid out by OnVideoGranted, so the text and the payment use the same
    // number.
    int _rewardNumber = 0;

    DERIVED_FIELDS(BoostPanel, _rewardText, _iconTrans)
};

} // namespace Gaolwick
