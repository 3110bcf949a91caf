/*
 * Draws the sign-in page from the manager's slot models and turns button presses into claims.
 * Refresh fills the slot units, highlights the first day not taken and selects it; Select stores
 * the index that the buttons, the video placement and the claim callbacks then read. A plain claim
 * goes straight to ApplyBonus, a doubled one goes through ShowRewardVideo first, and both come
 * back in OnTaken, which starts the fly effect and refreshes.
 */
#include "game/commerce/timed_rewards/pages/seven_days_bonus_page.h"

#include "engine/core/format.h"
#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/pages/get_hint.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(SevenDaysBonusInfoUnit);
REGISTER_COMPONENT(SevenDaysBonusPage);

namespace {

// Widest a bonus picture may be; SetData shrinks wider ones in proportion and leaves narrower ones
// at native size.
constexpr float kWidestPicture = 200;
constexpr int kBonusFirework = 3001;

// Maps a zero-based slot index to its video placement: 0 gives SevenDaysBonus1 and 7 gives
// SevenDaysBonus8. An index outside 0 to 7, such as the -1 of no selection, falls back to the
// first placement.
VideoSceneId PlacementOf(int index) {
    constexpr VideoSceneId kPlacements[] = {VideoSceneId::SevenDaysBonus1, VideoSceneId::SevenDaysBonus2,
                                            VideoSceneId::SevenDaysBonus3, VideoSceneId::SevenDaysBonus4,
                                            VideoSceneId::SevenDaysBonus5, VideoSceneId::SevenDaysBonus6,
                                            VideoSceneId::SevenDaysBonus7, VideoSceneId::SevenDaysBonus8};
    return index >= 0 && index < 8 ? kPlacements[index] : VideoSceneId::SevenDaysBonus1;
}

bool BonusNeedsNoVideo() {
    const AccountManager& account = *AccountManager::Instance();
    return account.IsNoAds() || account.HasAdTicket();
}

} // namespace

void SevenDaysBonusInfoUnit::OnCreate() {
    _btnThisUnit->onClick.Add(this, [this] {
        UiSounds::Click();
        OnClick(*this);
    });
}

Vec2 SevenDaysBonusInfoUnit::ScreenPoint() const {
    return _imgBonusPic->Rectangle().ScreenCenter();
}

// Redraws the slot from the model, setting its markers both on and off, so a unit can be refilled
// any number of times. The sprites come from the page, which holds one set for all units.
void SevenDaysBonusInfoUnit::SetData(int dayNumber, const BonusModel& model, const SevenDaysBonusPage& page) {
    _dayNumber = dayNumber;
    const bool isInstrument = model.BonusType == SevenDaysBonusType::TortureInstrument;
    // The light behind the bonus, and its picture.
    if (isInstrument) {
        _itemBgEffect->SetSprite(model.BonusID == kBonusFirework ? page.SprItemLightBg_Orange
                                                                 : page.SprItemLightBg_Purple);
        switch (model.BonusID) {
        case 3001:
            _imgBonusPic->SetSprite(page.SprItemTI_Firework);
            break;
        case 3101:
            _imgBonusPic->SetSprite(page.SprItemTI_LaJiao);
            break;
        case 3103:
            _imgBonusPic->SetSprite(page.SprItemTI_Needle);
            break;
        case 3104:
            _imgBonusPic->SetSprite(page.SprItemTI_Laugh);
            break;
        default:
            // Other instruments take their shop icon from the table; an ID without a row leaves
            // the picture as it was.
            if (const auto* row = TableManager::TbPrisonTortureInstrument().GetOrDefault(model.BonusID))
                _imgBonusPic->AsyncSetSprite(row->ShopIcon);
        }
    } else if (model.BonusType == SevenDaysBonusType::Gem) {
        _itemBgEffect->SetSprite(page.SprItemLightBg_Yellow);
        _imgBonusPic->SetSprite(model.BonusNumber < 20    ? page.SprGemPictureLow
                                : model.BonusNumber < 100 ? page.SprGemPictureMid
                                                          : page.SprGemPictureHigh);
    } else {
        _itemBgEffect->SetSprite(page.SprItemLightBg_Blue);
        // The upper bounds are inclusive here, unlike those for gems: 9999 is low, 10000 is mid,
        // 19999 is still mid and 20000 is high.
        _imgBonusPic->SetSprite(model.BonusNumber <= 9999    ? page.SprCashPictureLow
                                : model.BonusNumber <= 19999 ? page.SprCashPictureMid
                                                             : page.SprCashPictureHigh);
    }
    _imgBonusPic->SetNativeSize();
    RectTransform& picture = _imgBonusPic->Rectangle();
    const Vec2 size = picture.Size();
    // The ratio is kept: a 300 by 150 picture becomes 200 wide and floor(150 / 300 * 200) = 100
    // high.
    if (size.x > kWidestPicture)
        picture.SetSize({kWidestPicture, std::floor(size.y / size.x * kWidestPicture)});

    _imgBonusIcon->Object().SetActive(!isInstrument);
    _textBonusDesc->Object().SetActive(isInstrument);
    if (!isInstrument)
        _imgBonusIcon->SetSprite(model.BonusType == SevenDaysBonusType::Gem ? page.SprGemIcon : page.SprCashIcon);
    _textBonusNumber->SetText(ToText(model.BonusNumber));
    _textDayNumber->SetText(dayNumber > 7 ? Loc::GetText("SignIn_Txt_After7Days")
                                          : Loc::GetModelText("SignIn_Txt_Days", dayNumber));

    _imgRedDot->SetActive(model.IsAvailable && !model.IsBaseBonusAcquired);
    // Stays clickable after the plain claim, since the extra share can still be had; only the
    // doubled claim closes it.
    _btnThisUnit->SetInteractable(!model.IsExtraBonusAcquired);
    _objGreyMask->SetActive(model.IsBaseBonusAcquired);
    _objExtraHintUnit->SetActive(model.IsBaseBonusAcquired && !model.IsExtraBonusAcquired);
}

// Switching off finishes the breathing animation and puts it back to its initial state, so the
// slot does not stay frozen in mid-breath.
void SevenDaysBonusInfoUnit::SetHighLight(bool isOn) {
    _shinyEffect->SetActive(isOn);
    if (isOn) {
        _animBreath->PlayForward();
    } else {
        _animBreath->Pause();
        _animBreath->Complete();
        _animBreath->ResetToInitialState();
    }
}

void SevenDaysBonusPage::OnLoad() {
    OnClick(_btnClose, this, [] { SevenDaysBonusManager::Instance()->ExitSevenDaysBonus(); });
    OnClick(_btnBgClose, this, [] { SevenDaysBonusManager::Instance()->ExitSevenDaysBonus(); });
    OnClick(_btnGet, this, &SevenDaysBonusPage::OnGet);
    OnClick(_btnDoubleGet, this, &SevenDaysBonusPage::OnDouble);
    OnClick(_btnDoubleSkipAd, this, &SevenDaysBonusPage::OnDouble);
    _currChosenIndex = -1;
    _objHintGetTI->SetActive(false);
    for (const Ref<SevenDaysBonusInfoUnit>& unit : _infoUnitList)
        unit->OnClick.Add(this, [this](SevenDaysBonusInfoUnit& chosen) { Select(chosen.Index()); });
    // The manager rebuilds its models before it sends this message, so Refresh reads the new day.
    Messages::On_SevenDaysBonus_DayPassRefresh.AddListener(this, &SevenDaysBonusPage::Refresh);
    Messages::On_SevenDaysBonus_ApplyReward.AddListener(this, &SevenDaysBonusPage::ShowInstrumentHint);
}

void SevenDaysBonusPage::OnOpenBefore() {
    UiSounds::Popup();
    Refresh();
}

// Units are filled before Select runs, because Select compares indices that SetData has set. With
// days 1 to 3 taken the index is 3, which is day 4; with all eight taken it is 8, which matches no
// unit, so nothing is highlighted and the buttons stay hidden.
void SevenDaysBonusPage::Refresh() {
    const std::vector<BonusModel>& models = SevenDaysBonusManager::Instance()->CurrBonusModelGroup();
    for (std::size_t i = 0; i < _infoUnitList.size() && i < models.size(); ++i)
        _infoUnitList[i]->SetData(static_cast<int>(i) + 1, models[i], *this);
    const int index = SevenDaysBonusManager::Instance()->GetCurrProgressIndex();
    for (std::size_t i = 0; i < _infoUnitList.size(); ++i)
        _infoUnitList[i]->SetHighLight(static_cast<int>(i) == index);
    Select(index);
}

void SevenDaysBonusPage::Select(int index) {
    _currChosenIndex = index;
    for (const Ref<SevenDaysBonusInfoUnit>& unit : _infoUnitList)
        unit->SetChosen(unit->Index() == index);
    const std::vector<BonusModel>& models = SevenDaysBonusManager::Instance()->CurrBonusModelGroup();
    // The pointer leads into the manager's vector, which is refilled on each rebuild, so it is
    // used for this call only and not kept.
    SetButtons(index >= 0 && index < static_cast<int>(models.size()) ? &models[index] : nullptr);
}

// Hides everything, then shows what fits the slot's state: not yet unlocked, untouched, taken
// plainly or doubled. A null model leaves it all hidden.
void SevenDaysBonusPage::SetButtons(const BonusModel* model) {
    _btnGet->Object().SetActive(false);
    _btnDoubleGet->Object().SetActive(false);
    _btnDoubleSkipAd->Object().SetActive(false);
    _objRewardNotVaild->SetActive(false);
    if (!model)
        return;
    if (!model->IsAvailable) {
        _textBtnGrey->SetText(Loc::GetText("SignIn_Button_Tomorrow"));
        _textBtnDouble->SetText(Loc::GetText("SignIn_Button_Tomorrow"));
        _objRewardNotVaild->SetActive(true);
        return;
    }
    if (!AccountManager::Instance()->IsNoAds())
        AnalyticsUtil::QorVideo(PlacementOf(_currChosenIndex), "show_button");
    const Ref<Button>& doubleButton = BonusNeedsNoVideo() ? _btnDoubleSkipAd : _btnDoubleGet;
    doubleButton->Object().SetActive(true);
    if (!model->IsBaseBonusAcquired) {
        _btnGet->Object().SetActive(true);
        _textBtnDouble->SetText(Loc::GetText("Common_Button_AD_double"));
        // Needed because a doubled slot shown earlier may have left this button disabled.
        doubleButton->SetInteractable(true);
    } else if (!model->IsExtraBonusAcquired) {
        _textBtnGrey->SetText(Loc::GetText("online_reward_alreadyget"));
        _objRewardNotVaild->SetActive(true);
        _textBtnDouble->SetText(Loc::GetText("SignIn_tips_Reward"));
        doubleButton->SetInteractable(true);
    } else {
        doubleButton->SetInteractable(false);
    }
    _textBtnSkipAd->SetText(_textBtnDouble->GetText());
}

void SevenDaysBonusPage::OnGet() {
    SevenDaysBonusManager::Instance()->ApplyBonus(_currChosenIndex, false, {this, &SevenDaysBonusPage::OnTaken});
}

void SevenDaysBonusPage::OnDouble() {
    AdMgr::Instance()->ShowRewardVideo(PlacementOf(_currChosenIndex), {this, &SevenDaysBonusPage::OnDoubleGranted});
}

// Runs as the reward callback of the video. ApplyBonus pays twice the number if the slot is
// untouched and once if the plain share is already taken.
void SevenDaysBonusPage::OnDoubleGranted() {
    SevenDaysBonusManager::Instance()->ApplyBonus(_currChosenIndex, true, {this, &SevenDaysBonusPage::OnTaken});
}

void SevenDaysBonusPage::OnTaken(SevenDaysBonusType bonusType, int bonusNumber) {
    const int index = _currChosenIndex;
    if (index >= 0 && index < static_cast<int>(_infoUnitList.size()) &&
        bonusType != SevenDaysBonusType::TortureInstrument) {
        const Vec2 from = _infoUnitList[index]->ScreenPoint();
        if (bonusType == SevenDaysBonusType::Gem)
            FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, from, bonusNumber,
                                                           &FlyItemManager::AnnounceGems);
        else
            FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, from, bonusNumber,
                                                           &FlyItemManager::AnnounceCash);
    }
    // Comes last because it moves the selection on to the next day not taken, while the flight
    // above has to start from the slot just claimed.
    Refresh();
}

// Instruments have no fly effect in OnTaken; they are announced here, from the message ApplyBonus
// sends before it calls OnTaken, with the amount actually granted.
void SevenDaysBonusPage::ShowInstrumentHint(const BonusModel& model, int amount) {
    if (model.BonusType == SevenDaysBonusType::TortureInstrument)
        ShowGetHint(*_objHintGetTI, *_textHintGetTI, *_animHintGet, InstrumentGain(model.BonusID, amount));
}

} // namespace Gaolwick
