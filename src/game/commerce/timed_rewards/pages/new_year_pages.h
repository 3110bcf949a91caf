// The pages of the New Year event: the wheel with its three quests and five charms, the dates of the event, and a red
// envelope that opens to a prize.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/tasks/routine.h"
#include "engine/ui/ui.h"
#include "game/config/records/commerce_records.h"
#include "game/framework/ui/ui_page.h"

namespace Engine {
// Only named inside Ref here, so a forward declaration is enough; code that calls into either
// class needs its full header.
class AnimationSequence;
class CanvasGroup;
} // namespace Engine

namespace Gaolwick {

/// One of the three open quests.
class NewYearQuestButton : public Engine::Component {
public:
    // Public and part of the field list below, so it can differ from button to button; it is 0
    // when nothing sets it.
    int Index = 0;

    void OnCreate() override;
    void UpdateUI();
    Engine::Vec3 FuPosition() const;

private:
    // Takes the same position and charm pair, in the same order, as the handler of that name in
    // NewYearSlotPage.
    void OnQuestComplete(int position, int charm);

    Engine::Ref<Engine::Button> _mainBtn;
    Engine::Ref<Engine::SceneObject> _finishedLayer;
    Engine::Ref<Engine::Image> _fuImage1;
    Engine::Ref<Engine::Image> _fuImage2;
    Engine::Ref<Engine::Text> _questDes;
    Engine::Ref<Engine::Image> _questProgressImage;
    Engine::Ref<Engine::Text> _questProgressText;
    std::vector<Engine::Sprite> _fuSprites;

    // Names every data member of the class, so a member that is renamed or removed has to change
    // here too.
    FIELDS(Index, _mainBtn, _finishedLayer, _fuImage1, _fuImage2, _questDes, _questProgressImage, _questProgressText,
           _fuSprites)
};

// The wheel page. Other code gets just one question to ask of it, whether a run is going on; its
// page callbacks and helpers are private, so opening and closing go through UIPage.
class NewYearSlotPage : public UIPage {
public:
    // Reads the flag without changing it; the flag is false on a fresh page.
    bool IsSloting() const { return _isSloting; }

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseAfter() override;
    void UpdateUI();
    void UpdateFu();
    void UpdateAdText();
    void OnSpin();
    void Tip(const std::string& text);
    void OnSlotRun(int rewardId, int value);
    void OnQuestComplete(int position, int charm);
    // A Routine, so a run can last over many frames. The prize comes in as two plain ints, which
    // gives the run its own copies whatever happens to the page's members meanwhile.
    Engine::Routine Spin(int rewardId, int value);
    void FlyCharm(int position, int charm);
    // Hands out one picture for a flight; ReturnFlyer is its counterpart and takes the same Ref
    // back, so the two calls belong in pairs.
    Engine::Ref<Engine::Image> TakeFlyer();
    void ReturnFlyer(const Engine::Ref<Engine::Image>& flyer);
    void PlayRewardEffect();

    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Button> _bgCloseBtn;
    Engine::Ref<Engine::Button> _tipBtn;
    Engine::Ref<Engine::Button> _slotBtn;
    std::vector<Engine::Ref<NewYearQuestButton>> _QuestButtons;
    std::vector<Engine::Ref<Engine::Text>> _fuAmountTexts;
    std::vector<Engine::Ref<Engine::Image>> _fuImages;
    std::vector<Engine::Ref<Engine::SceneObject>> _fuImageBGs;
    Engine::Ref<Engine::SceneObject> _slotTransform;
    std::vector<Engine::Ref<Engine::Image>> _slotRewardIcons;
    std::vector<Engine::Ref<Engine::SceneObject>> _slotRewardGreyImages;
    std::vector<Engine::Ref<Engine::Text>> _slotRewardTexts;
    Engine::Ref<Engine::SceneObject> _slotGreyImage;
    Engine::Ref<Engine::SceneObject> _adImage;
    Engine::Ref<Engine::SceneObject> _skipAdImage;
    Engine::Ref<Engine::SceneObject> _adTicketImageLayer;
    Engine::Ref<Engine::Text> _adText;
    Engine::Ref<Engine::AnimationSequence> _slotBtnAnimation;
    Engine::Ref<Engine::Text> _tipText;
    Engine::Ref<Engine::CanvasGroup> _tipCG;
    Engine::Ref<Engine::Image> _flyingFu;
    std::vector<Engine::Sprite> _fuSprites;
    Engine::Color _slotNormalColor;
    Engine::Color _slotGainColor;

    /// Copies of `_flyingFu`: those on their way to the charms, and those at rest.
    std::vector<Engine::Ref<Engine::Image>> _flyers;
    // The resting half of the pair: a copy belongs to one of the two lists, not to both at once.
    std::vector<Engine::Ref<Engine::Image>> _freeFlyers;
    bool _isSloting = false;
    float _speed = 0;
    // Starts at -1, as does the value below, so a fresh page does not seem to hold the reward with
    // id 0.
    int _currentRewardID = -1;
    int _currentRewardValue = -1;

    // The base class comes first, then the members set up with the page. What changes while it
    // runs stays out: the two flyer lists, the spinning flag, the speed and the current reward.
    DERIVED_FIELDS(UIPage, _closeBtn, _bgCloseBtn, _tipBtn, _slotBtn, _QuestButtons, _fuAmountTexts, _fuImages,
                   _fuImageBGs, _slotTransform, _slotRewardIcons, _slotRewardGreyImages, _slotRewardTexts,
                   _slotGreyImage, _adImage, _skipAdImage, _adTicketImageLayer, _adText, _slotBtnAnimation, _tipText,
                   _tipCG, _flyingFu, _fuSprites, _slotNormalColor, _slotGainColor)
};

// Has no public members of its own: both overrides are private, so it is driven through UIPage
// alone.
class NewYearSlotTipPage : public UIPage {
    void OnLoad() override;
    void OnOpenBefore() override;

    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Button> _bgCloseBtn;
    Engine::Ref<Engine::Text> _tip1Text;

    DERIVED_FIELDS(UIPage, _closeBtn, _bgCloseBtn, _tip1Text)
};

// Two canvas groups share this page, one for the closed envelope and one for the prize. Unlike the
// other pages here it needs a record, handed over through Init.
class NewYearRedEnvelopePage : public UIPage {
public:
    // Takes the record by reference, and the page keeps a plain pointer of that type; pass one
    // that outlives the page's use of it, not a temporary.
    void Init(const RedEnvelopeInfo& info);

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void OnCloseAfter() override;
    void OnEnvelopePressed();
    void GetReward(bool isTripple);

    Engine::Ref<Engine::Button> _clickBtn;
    Engine::Ref<Engine::CanvasGroup> _redEnvelopeCanvas;
    Engine::Ref<Engine::CanvasGroup> _rewardCanvas;
    Engine::Ref<Engine::Button> _rewardBtn;
    Engine::Ref<Engine::Button> _trippleRewardBtn;
    Engine::Ref<Engine::Button> _skipAdBtn;
    Engine::Ref<Engine::Image> _rewardIcon;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::AnimationSequence> _OpenAnimation;
    Engine::Sprite _CoinSprite;
    Engine::Sprite _GemSprite;

    bool _isRewardShow = false;
    // Not owned, and null on a fresh page.
    const RedEnvelopeInfo* _data = nullptr;
    int _cash = 0;
    // Starts at -1, so that 0 is not mistaken for a jailer already held.
    int _holdJailerId = -1;

    // Leaves out the state of a single showing: the shown flag, the record, the cash and the
    // jailer id.
    DERIVED_FIELDS(UIPage, _clickBtn, _redEnvelopeCanvas, _rewardCanvas, _rewardBtn, _trippleRewardBtn, _skipAdBtn,
                   _rewardIcon, _rewardText, _OpenAnimation, _CoinSprite, _GemSprite)
};

/// The tip line of the event's year: "2030.12.20~2031.2.10".
std::string NewYearDates(int year);

} // namespace Gaolwick
