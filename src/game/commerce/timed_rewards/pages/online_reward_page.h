// The online rewards: the current reward, the chain's progress bar with one node for each reward, and the claim.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/ui.h"
#include "game/framework/save/commerce_records.h"
#include "game/framework/ui/ui_page.h"

namespace Engine {
class AnimationSequence;
}

namespace Gaolwick {

// Declared ahead because the two classes refer to each other: a node reads the bar's sprites, and
// the bar holds the nodes.
class OnlineRewardProgressBar;

/// One reward on the progress bar.
class OnlineRewardNode : public Engine::UiComponent {
public:
    // Redraws the whole node from the record. The bar is passed in only for its sprites, so a node
    // keeps no art and no reward of its own.
    void Refresh(const OnlineRewardData& reward, const OnlineRewardProgressBar& bar);
    /// The minutes written below it.
    Engine::Text& TimeLabel() const { return *_textTime; }

private:
    Engine::Ref<Engine::Image> _imgReward;
    Engine::Ref<Engine::Image> _imgLightEffect;
    Engine::Ref<Engine::Image> _imgNode;
    // Covers the node once its reward has been claimed.
    Engine::Ref<Engine::SceneObject> _imgMask;
    Engine::Ref<Engine::Text> _textTime;
    Engine::Ref<Engine::AnimationSequence> _animRewardBreath;
    Engine::Ref<Engine::SceneObject> _objIconBlink;

    FIELDS(_imgReward, _imgLightEffect, _imgNode, _imgMask, _textTime, _animRewardBreath, _objIconBlink)
};

// Maps the chain's minutes onto a width: the fill, the nodes and the time label all use the same
// scale, so the fill reaches a node just when that step's time is reached.
class OnlineRewardProgressBar : public Engine::Component {
public:
    // Public because the nodes pick their pictures from here.
    Engine::Sprite sprIconCoin, sprIconGem1, sprIconGem2, sprIconTI_Firework, sprIconTI_Run;
    Engine::Sprite sprNodeVaild, sprNodeNotVaild, sprNodeLightEffectPurple, sprNodeLightEffectOrange;

    // Finds the length of the chain, which OnFirstFrame and Progress depend on.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    void MoveFill(int seconds);
    // Share of the whole chain, from 0 to 1.
    float Progress(int seconds) const;
    void SpreadTimeLabels();

    Engine::Ref<Engine::Image> _imgSliderFill;
    Engine::Ref<Engine::Text> _textTime;
    // In the order of the table rows: the index of a node is also the index of its reward.
    std::vector<Engine::Ref<OnlineRewardNode>> _nodeList;
    // Worked out from the table, hence not in the field list. Starting at 1 keeps the division in
    // Progress valid even before OnCreate.
    int _maxProgressMinutes = 1;

    FIELDS(sprIconCoin, sprIconGem1, sprIconGem2, sprIconTI_Firework, sprIconTI_Run, sprNodeVaild, sprNodeNotVaild,
           sprNodeLightEffectPurple, sprNodeLightEffectOrange, _imgSliderFill, _textTime, _nodeList)
};

// Shows one reward large, the current one, above the state of the whole chain. It stores no reward
// itself but asks the manager at each refresh.
class OnlineRewardPage : public UIPage {
public:
    Engine::Sprite sprRewardMainCash, sprRewardMainGem, sprRewardMainBg_Purple, sprRewardMainBg_Orange;

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseAfter() override;
    void Refresh();
    void RefreshDisplay();
    void RefreshButtons();
    void OnCountdown(int seconds);
    void OnGet();
    void OnDouble();
    // The only way to a doubled claim, reached through the video callback and not straight from a
    // button.
    void OnDoubleGranted();
    void PlayClaimEffect();
    void ShowInstrumentHint(const OnlineRewardData& reward, int amount);

    Engine::Ref<Engine::Image> _imgRewardMain;
    // The amount for gems and cash, written as "x50"; instruments use the separate unit and text
    // below instead.
    Engine::Ref<Engine::Text> _textRewardNumber;
    Engine::Ref<Engine::SceneObject> _objRewardAmountUnit;
    Engine::Ref<Engine::Text> _textRewardAmountNumber;
    Engine::Ref<Engine::Button> _btnGetReward;
    Engine::Ref<Engine::Button> _btnDoubleGet;
    // Takes the place of the double button when the account needs no video.
    Engine::Ref<Engine::Button> _btnSkipAd;
    Engine::Ref<Engine::SceneObject> _objRemainTimeUnit;
    Engine::Ref<Engine::Text> _textRemainTime;
    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<OnlineRewardProgressBar> _progressBar;
    Engine::Ref<Engine::SceneObject> _imgAllGet;
    Engine::Ref<Engine::Image> _imgMainRewardLightBg;
    Engine::Ref<Engine::SceneObject> _objMainRewardBlinkEffect;
    Engine::Ref<Engine::SceneObject> _objHintGetTI;
    Engine::Ref<Engine::Text> _textHintGetTI;
    Engine::Ref<Engine::AnimationSequence> _animHintGet;
    // Size of the main picture as laid out, stored in OnLoad. It is measured at run time and so is
    // missing from the field list.
    Engine::Vec2 _mainRewardImageOriginSize;

    DERIVED_FIELDS(UIPage, sprRewardMainCash, sprRewardMainGem, sprRewardMainBg_Purple, sprRewardMainBg_Orange,
                   _imgRewardMain, _textRewardNumber, _objRewardAmountUnit, _textRewardAmountNumber, _btnGetReward,
                   _btnDoubleGet, _btnSkipAd, _objRemainTimeUnit, _textRemainTime, _btnClose, _progressBar, _imgAllGet,
                   _imgMainRewardLightBg, _objMainRewardBlinkEffect, _objHintGetTI, _textHintGetTI, _animHintGet)
};

} // namespace Gaolwick
