// The court's docket: how the court stands today, the chain of main case sets with the next main case, and the side
// cases on offer. Each case has an enter button whose look follows the case's state.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "game/commerce/pages/video_buttons.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

/// Hears a case for a free permission, or for a video, or says why it cannot be heard.
class EnterCaseButton : public Engine::Component {
public:
    void SetState(TrialCaseState state, Engine::Callback<> onEnter, Engine::Callback<> onAdsEnter);
    TrialCaseState State() const { return _refCaseState; }
    Engine::Ref<Engine::Button> NormalButton() const { return _btnEnter; }

private:
    void OnCreate() override;

    TrialCaseState _refCaseState = TrialCaseState::NotAvailable;
    Engine::Callback<> _onBtnClick;
    Engine::Callback<> _onBtnAdsClick;

    Engine::Ref<Engine::Button> _btnEnter;
    Engine::Ref<VideoButtons> _videoEnter;
    Engine::Ref<Engine::Button> _btnUnavailable;
    Engine::Ref<Engine::Text> _textUnavailable;

    FIELDS(_btnEnter, _videoEnter, _btnUnavailable, _textUnavailable)
};

/// A case: its name, its story and its rewards.
class CaseSubPanel : public Engine::Component {
public:
    void SetData(const std::string& name, const std::string& desc, const std::vector<TrialReward>& rewards,
                 bool isGeneral, bool isNightCase, bool isInvestigating);
    Engine::Ref<EnterCaseButton> EnterButton() const { return _btnEnterTrial; }

private:
    Engine::Ref<Engine::Text> _textCaseName;
    Engine::Ref<Engine::Text> _textCaseDesc;
    Engine::Ref<Engine::SceneObject> _transRewardMoney;
    Engine::Ref<Engine::SceneObject> _transRewardGold;
    Engine::Ref<Engine::SceneObject> _transRewardExp;
    Engine::Ref<Engine::Text> _textRewardMoney;
    Engine::Ref<Engine::Text> _textRewardGold;
    Engine::Ref<Engine::Text> _textRewardExp;
    Engine::Ref<Engine::SceneObject> _imgMaskCaseInvest;
    Engine::Ref<Engine::SceneObject> _imgMaskNightCase;
    Engine::Ref<EnterCaseButton> _btnEnterTrial;

    FIELDS(_textCaseName, _textCaseDesc, _transRewardMoney, _transRewardGold, _transRewardExp, _textRewardMoney,
           _textRewardGold, _textRewardExp, _imgMaskCaseInvest, _imgMaskNightCase, _btnEnterTrial)
};

/// A set on the chain: its name once it is open, and the rank that opens it.
class VitalCaseSetNode : public Engine::Component {
public:
    void SetData(const VitalCaseSetData& set, bool isUnlocked);
    void SetSelected(bool isSelected);
    const VitalCaseSetData* RefData() const { return _refData; }

private:
    const VitalCaseSetData* _refData = nullptr;
    Engine::Ref<Engine::Text> _textName;
    Engine::Ref<Engine::Text> _textUnlockCondition;
    Engine::Ref<Engine::SceneObject> _imgNodeUnlock;
    Engine::Ref<Engine::SceneObject> _imgNodeLock;

    FIELDS(_textName, _textUnlockCondition, _imgNodeUnlock, _imgNodeLock)
};

class TrialCasePanel : public UIPage {
public:
    /// The enter button of the main case, at which a guide points.
    Engine::Ref<Engine::Button> Tutorial_BtnVitalCaseEnter() const;

    void SetData(const TrialCasePanelModel& model);
    void RefreshData();
    /// Fills the page, hidden as it may be, and gives what painting it ahead takes, piece by piece, so that the frame
    /// that shows it only copies its pictures into the atlas.
    std::vector<std::function<void()>> PaintAheadPieces(const TrialCasePanelModel& model);

    /// Where the nodes of `count` sets stand on a bar that long; and how far its fill reaches towards the first of the
    /// sets that the officer's rank has not opened, by the experience still wanting.
    static std::vector<float> NodePositions(float width, int count);
    static float SliderValue(float width, const std::vector<const VitalCaseSetData*>& sets);

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseAfter() override;

    /// Whether a side case is offered for a video.
    bool Fill(const TrialCasePanelModel& model);
    void ChooseSet(const VitalCaseSetData& set);
    void Enter(const VitalCaseSetData* set, const TrialVitalCaseData* vital, const TrialGeneralCaseData* general,
               bool isAds);

    std::vector<Engine::Ref<CaseSubPanel>> _generalRows;
    std::vector<Engine::Ref<VitalCaseSetNode>> _nodes;

    Engine::Ref<Engine::Text> _textHintBubble;
    Engine::Ref<Engine::AnimationSequence> _hintBubbleAnim;
    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Text> _textRemainCount;
    Engine::Ref<Engine::Text> _textTimeHint;
    Engine::Ref<Engine::RectTransform> _caseSetProgress;
    Engine::Ref<Engine::Image> _caseSetFill;
    Engine::Ref<CaseSubPanel> _vitalCaseSubPanel;
    Engine::Ref<Engine::SceneObject> _vitalCaseEmpty;
    Engine::Ref<Engine::SceneObject> _transGeneralCaseRoot;
    Engine::Ref<Engine::ScrollView> _gCaseScroller;
    Engine::Template _generalRowTemplate;
    Engine::Template _nodeTemplate;

    DERIVED_FIELDS(UIPage, _textHintBubble, _hintBubbleAnim, _btnClose, _textRemainCount, _textTimeHint,
                   _caseSetProgress, _caseSetFill, _vitalCaseSubPanel, _vitalCaseEmpty, _transGeneralCaseRoot,
                   _gCaseScroller, _generalRowTemplate, _nodeTemplate)
};

} // namespace Gaolwick
