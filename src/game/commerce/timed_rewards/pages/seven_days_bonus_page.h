// The seven-day sign-in: eight slots, of which the player picks one and takes it plainly or doubled by a video.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/ui.h"
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/framework/ui/ui_page.h"

namespace Engine {
class AnimationSequence;
}

namespace Gaolwick {

class SevenDaysBonusPage;

/// One slot of the sign-in.
class SevenDaysBonusInfoUnit : public Engine::Component {
public:
    // Raised with the unit itself when its button is clicked; the page subscribes in OnLoad.
    Engine::Event<SevenDaysBonusInfoUnit&> OnClick;

    void OnCreate() override;
    void SetData(int dayNumber, const BonusModel& model, const SevenDaysBonusPage& page);
    void SetHighLight(bool isOn);
    void SetChosen(bool isChosen) { _objChosen->SetActive(isChosen); }
    // Zero-based, to match the manager's models; it is -1 until SetData has given the unit a day.
    int Index() const { return _dayNumber - 1; }
    Engine::Vec2 ScreenPoint() const;

private:
    // Counts from 1; 0 means not filled yet.
    int _dayNumber = 0;
    Engine::Ref<Engine::Button> _btnThisUnit;
    Engine::Ref<Engine::Text> _textDayNumber;
    Engine::Ref<Engine::Image> _imgBonusPic;
    Engine::Ref<Engine::Text> _textBonusNumber;
    Engine::Ref<Engine::Image> _imgBonusIcon;
    Engine::Ref<Engine::Text> _textBonusDesc;
    Engine::Ref<Engine::SceneObject> _objGreyMask;
    Engine::Ref<Engine::SceneObject> _objChosen;
    Engine::Ref<Engine::SceneObject> _imgRedDot;
    Engine::Ref<Engine::SceneObject> _shinyEffect;
    Engine::Ref<Engine::Image> _itemBgEffect;
    // Shown while the plain share is taken and the extra one is still open.
    Engine::Ref<Engine::SceneObject> _objExtraHintUnit;
    Engine::Ref<Engine::AnimationSequence> _animBreath;

    // Lists the references; _dayNumber is left out because SetData supplies it.
    FIELDS(_btnThisUnit, _textDayNumber, _imgBonusPic, _textBonusNumber, _imgBonusIcon, _textBonusDesc, _objGreyMask,
           _objChosen, _imgRedDot, _shinyEffect, _itemBgEffect, _objExtraHintUnit, _animBreath)
};

// Shows the manager's slots and claims the chosen one. The selection is the only progress the page
// tracks itself; what is available or taken is read from the manager at each refresh.
class SevenDaysBonusPage : public UIPage {
public:
    // Low, mid and high are picked by the size of the bonus in SevenDaysBonusInfoUnit::SetData.
    Engine::Sprite SprCashPictureLow, SprCashPictureMid, SprCashPictureHigh, SprCashIcon;
    Engine::Sprite SprGemPictureLow, SprGemPictureMid, SprGemPictureHigh, SprGemIcon;
    Engine::Sprite SprItemLightBg_Blue, SprItemLightBg_Orange, SprItemLightBg_Purple, SprItemLightBg_Yellow;
    Engine::Sprite SprItemTI_Firework, SprItemTI_Laugh, SprItemTI_Needle, SprItemTI_LaJiao;

    int CurrChosenIndex() const { return _currChosenIndex; }

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    void Refresh();
    // Also accepts an index past the last slot, which deselects all units and hides the buttons.
    void Select(int index);
    void SetButtons(const BonusModel* model);
    void OnGet();
    void OnDouble();
    void OnDoubleGranted();
    void OnTaken(SevenDaysBonusType bonusType, int bonusNumber);
    void ShowInstrumentHint(const BonusModel& model, int amount);

    Engine::Ref<Engine::Button> _btnBgClose;
    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Button> _btnGet;
    Engine::Ref<Engine::Button> _btnDoubleGet;
    // Stands in for _btnDoubleGet when the account has no ads or holds a ticket.
    Engine::Ref<Engine::Button> _btnDoubleSkipAd;
    Engine::Ref<Engine::Text> _textBtnGrey;
    Engine::Ref<Engine::Text> _textBtnDouble;
    Engine::Ref<Engine::Text> _textBtnSkipAd;
    // Takes the place of _btnGet while the day has not come, or while only the plain share has
    // been taken.
    Engine::Ref<Engine::SceneObject> _objRewardNotVaild;
    Engine::Ref<Engine::SceneObject> _objHintGetTI;
    Engine::Ref<Engine::Text> _textHintGetTI;
    Engine::Ref<Engine::AnimationSequence> _animHintGet;
    // In day order: position 0 becomes day 1 in Refresh.
    std::vector<Engine::Ref<SevenDaysBonusInfoUnit>> _infoUnitList;
    // Zero-based; -1 before the first Refresh, and 8 once every day is taken.
    int _currChosenIndex = -1;

    DERIVED_FIELDS(UIPage, SprCashPictureLow, SprCashPictureMid, SprCashPictureHigh, SprCashIcon, SprGemPictureLow,
                   SprGemPictureMid, SprGemPictureHigh, SprGemIcon, SprItemLightBg_Blue, SprItemLightBg_Orange,
                   SprItemLightBg_Purple, SprItemLightBg_Yellow, SprItemTI_Firework, SprItemTI_Laugh, SprItemTI_Needle,
                   SprItemTI_LaJiao, _btnBgClose, _btnClose, _btnGet, _btnDoubleGet, _btnDoubleSkipAd, _textBtnGrey,
                   _textBtnDouble, _textBtnSkipAd, _objRewardNotVaild, _objHintGetTI, _textHintGetTI, _animHintGet,
                   _infoUnitList)
};

} // namespace Gaolwick
