/*
 * Offers a waiting special reward and hands it out. The first page shows two choices; an ordinary
 * one is granted on the spot, while a hidden one is only recorded and passed to the second page,
 * which reveals it and grants it once or doubled. The manager keeps the pending record, so
 * OfferPending can resume at whichever page the player had reached. Each page works out the cash
 * for a Coin reward in SetData and later grants that same figure, and each uses _isTaken to keep a
 * second press or a late video from granting again. A jailer is presented on the gain page, whose
 * callback closes the page beneath.
 */
#include "game/features/dispatch/pages/dispatch_special_reward_page.h"

#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/dispatch/pages/dispatch_page.h"
#include "game/features/dispatch/pages/dispatch_widgets.h"
#include "game/features/dispatch/pages/hold_jailer_gain_page.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/economy/reward_utility.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(DispatchSpecialRewardChoice);
REGISTER_COMPONENT(DispatchSpecialRewardPage);
REGISTER_COMPONENT(DispatchSpecialRewardUnknownPage);

namespace {

// A fixed size for the flight of cash, whatever the sum granted. A Coin choice's table value is an
// input to the allowance calculation, not an amount of cash.
constexpr int kSpecialCashFlyNumber = 500;

// A value missing from the table counts as 0: for a list of one entry, index 1 gives 0.
float ValueAt(const std::vector<float>& values, std::size_t i) {
    return i < values.size() ? values[i] : 0;
}

bool IsVideoSkipped() {
    const AccountManager& account = *AccountManager::Instance();
    return account.IsNoAds() || account.HasAdTicket();
}

/// The flight of a granted reward to the map's counters; none for instruments or pieces.
void Fly(DispatchSpecialRewardType type, Vec2 from, int gems) {
    if (type == DispatchSpecialRewardType::Gem)
        DispatchPage::FlyReward(FlyItemType::Gem, from, gems);
    else if (type == DispatchSpecialRewardType::Coin)
        DispatchPage::FlyReward(FlyItemType::Cash, from, kSpecialCashFlyNumber);
}

} // namespace

// The place of the amount depends on the type. Gem has it at index 0, while Penalty and HoldJailer
// have it at index 1; a HoldJailer choice with 7 and 3 shows 3, and the 7 is what looks up the
// jailer. Only Coin uses the cash argument.
std::string SpecialRewardValueText(DispatchSpecialRewardType type, const std::vector<float>& values, int cash) {
    switch (type) {
    case DispatchSpecialRewardType::Coin:
        return std::to_string(cash);
    case DispatchSpecialRewardType::Gem:
        return ShortNumber(ValueAt(values, 0));
    case DispatchSpecialRewardType::Penalty:
    case DispatchSpecialRewardType::HoldJailer:
        return ShortNumber(ValueAt(values, 1));
    case DispatchSpecialRewardType::Unknown:
        return Loc::GetText("DispatchSpecialUnknownReward");
    }
    return {};
}

// The choice of two.

Ref<DispatchSpecialRewardPage> DispatchSpecialRewardPage::OfferPending() {
    const DispatchSpecialRewardRecord* pending = DispatchManager::Instance()->PendingSpecialReward();
    UIManager& pages = *UIManager::Instance();
    // Either page may already be showing this reward. Opening one again would run OnOpenBefore,
    // which clears _isTaken.
    if (!pending || pages.IsPageOpen(UIPageID::DispatchSpecialRewardPage) ||
        pages.IsPageOpen(UIPageID::DispatchSpecialRewardUnknownPage))
        return {};
    const DispatchSpecialRewardInfo& row = TableManager::TbDispatchSpecialReward().GetById(pending->Id);
    // 0 means that no hidden choice has been made, 1 stands for choice A and any other value for
    // choice B. The player goes straight to the reveal, without choosing or watching a video
    // again, and the caller gets an empty reference because the choice's page was not opened.
    if (pending->HiddenChoice != 0) {
        if (const auto page =
                pages.OpenPage<DispatchSpecialRewardUnknownPage>(UIPageID::DispatchSpecialRewardUnknownPage))
            page->SetData(pending->HiddenChoice == 1 ? row.ChoiceA : row.ChoiceB);
        return {};
    }
    const auto page = pages.OpenPage<DispatchSpecialRewardPage>(UIPageID::DispatchSpecialRewardPage);
    if (page)
        page->SetData(pending->Id);
    return page;
}

void DispatchSpecialRewardPage::OnLoad() {
    _choiceA->_button->onClick.Add(this, [this] { OnChoice(true); });
    _choiceB->_button->onClick.Add(this, [this] { OnChoice(false); });
}

void DispatchSpecialRewardPage::OnOpenBefore() {
    UiSounds::Popup();
    _openAnimation->PlayForward();
    _tip->Hide();
    _isTaken = false;
}

void DispatchSpecialRewardPage::SetData(int id) {
    _info = &TableManager::TbDispatchSpecialReward().GetById(id);
    _isTaken = false;
    _description->SetText(Loc::GetText(_info->DesIdt));
    // The page holds one cash figure, from A when A is Coin and otherwise from B. It has to be
    // ready before ShowChoice, which prints it, and Done grants the same figure.
    _cashCache = 0;
    if (_info->ChoiceA.RewardType == DispatchSpecialRewardType::Coin)
        _cashCache = RewardUtility::CalculateDefiniteAllowanceReward(ValueAt(_info->ChoiceA.RewardValue, 0));
    else if (_info->ChoiceB.RewardType == DispatchSpecialRewardType::Coin)
        _cashCache = RewardUtility::CalculateDefiniteAllowanceReward(ValueAt(_info->ChoiceB.RewardValue, 0));
    ShowChoice(_choiceA, _info->ChoiceA);
    ShowChoice(_choiceB, _info->ChoiceB);
    const AccountManager& account = *AccountManager::Instance();
    // Reported under the same condition that shows the video mark in ShowChoice, and once even if
    // both choices have it.
    if ((_info->ChoiceA.IsVideo || _info->ChoiceB.IsVideo) && !account.IsNoAds() && !account.HasAdTicket())
        AnalyticsUtil::QorVideo(VideoSceneId::DispatchSpecialReward, "show_button");
}

void DispatchSpecialRewardPage::ShowChoice(const Ref<DispatchSpecialRewardChoice>& view,
                                           const DispatchSpecialRewardChoiceInfo& choice) {
    const AccountManager& account = *AccountManager::Instance();
    view->_des->SetText(Loc::GetText(choice.DesIDT));
    view->_value->SetText(SpecialRewardValueText(choice.RewardType, choice.RewardValue, _cashCache));
    // At most one of the two marks shows: the video mark with neither no-ads nor a ticket, the
    // ticket mark with a ticket but not no-ads. A player with no-ads sees neither.
    view->_video->SetActive(choice.IsVideo && !account.IsNoAds() && !account.HasAdTicket());
    view->_adTicket->SetActive(choice.IsVideo && !account.IsNoAds() && account.HasAdTicket());
    // For a hidden choice the icon is asked for with 0 instead of a value from the table.
    const int value =
        choice.RewardType == DispatchSpecialRewardType::Unknown ? 0 : static_cast<int>(ValueAt(choice.RewardValue, 0));
    // The sprite comes through a callback, so view is captured by copy; the reference parameter
    // may be gone by then.
    UIConfig::Instance().GetDispatchSpecialRewardIcon(
        choice.RewardType, value, {this, [view](Sprite sprite) { view->_image->SetSprite(sprite); }});
}

void DispatchSpecialRewardPage::OnChoice(bool isA) {
    UiSounds::Click();
    if (_isTaken)
        return;
    const DispatchSpecialRewardChoiceInfo& choice = isA ? _info->ChoiceA : _info->ChoiceB;
    const Ref<DispatchSpecialRewardChoice> view = isA ? _choiceA : _choiceB;
    if (!choice.IsVideo) {
        Done(choice, view);
        return;
    }
    // Every choice marked as video goes this way, with no-ads or a ticket too. The choice is
    // captured by reference because it lies in the table row, not in this function, while view is
    // a local and is copied. _isTaken is tested again since the other choice may have been taken
    // in the meantime.
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::DispatchSpecialReward, {this, [this, &choice, view] {
                                                                                 if (!_isTaken)
                                                                                     Done(choice, view);
                                                                             }});
}

void DispatchSpecialRewardPage::Done(const DispatchSpecialRewardChoiceInfo& choice,
                                     const Ref<DispatchSpecialRewardChoice>& view) {
    // Set before anything is granted or opened, so that nothing set off below can take the reward
    // a second time.
    _isTaken = true;
    if (choice.RewardType == DispatchSpecialRewardType::Unknown) {
        // Remembered first: a video may have bought this choice.
        DispatchManager::Instance()->ChooseHiddenSpecialReward(&choice == &_info->ChoiceA);
        if (const auto page = UIManager::Instance()->OpenPage<DispatchSpecialRewardUnknownPage>(
                UIPageID::DispatchSpecialRewardUnknownPage))
            page->SetData(choice);
    } else {
        // A hidden choice does not come here: its reward is still to be granted by the second
        // page.
        DispatchManager::Instance()->TakeSpecialReward(choice.RewardType, choice.RewardValue, _cashCache, false);
    }
    // The jailer has been granted by now and the gain page only presents it. This page stays open
    // beneath until the callback closes it, hence the return before the flight and Close.
    if (choice.RewardType == DispatchSpecialRewardType::HoldJailer) {
        if (const auto gain = UIManager::Instance()->OpenPage<HoldJailerGainPage>(UIPageID::HoldJailerGainPage))
            gain->SetData(HoldJailerManager::GetJailerInfo(static_cast<int>(ValueAt(choice.RewardValue, 0))),
                          {this, [this] { Close(); }});
        return;
    }
    // The start of the flight is read while the page is still open. For a hidden choice Fly does
    // nothing, and the page just closes.
    Fly(choice.RewardType, view->_image->Rectangle().ScreenCenter(), static_cast<int>(ValueAt(choice.RewardValue, 0)));
    Close();
}

// The hidden reward.

void DispatchSpecialRewardUnknownPage::OnLoad() {
    _getBtn->onClick.Add(this, [this] {
        UiSounds::Click();
        Grant(false);
    });
    // One handler serves both doubling buttons, of which SetData shows one at a time.
    const auto twice = [this] {
        UiSounds::Click();
        AdMgr::Instance()->ShowRewardVideo(VideoSceneId::DispatchUnknownSpecialReward, {this, [this] { Grant(true); }});
    };
    _doubleBtn->onClick.Add(this, twice);
    _doubleNoVideoBtn->onClick.Add(this, twice);
}

void DispatchSpecialRewardUnknownPage::OnOpenBefore() {
    UiSounds::Popup();
    _isTaken = false;
}

void DispatchSpecialRewardUnknownPage::SetData(const DispatchSpecialRewardChoiceInfo& choice) {
    // Kept as a copy, so Grant does not depend on the caller's object.
    _choiceInfo = choice;
    _isTaken = false;
    // The reveal reads the second set of fields; the choice's own RewardType only says that it was
    // hidden.
    const DispatchSpecialRewardType type = choice.UnkonwnRewardType;
    const std::vector<float>& values = choice.UnkonwnRewardValue;
    // Worked out afresh, as the first page does not pass its figure on. The text shows the single
    // amount, even where doubling is on offer.
    _cashCache = type == DispatchSpecialRewardType::Coin
                     ? RewardUtility::CalculateDefiniteAllowanceReward(ValueAt(values, 0))
                     : 0;
    _description->SetText(Loc::GetText(choice.SPDesIDT));
    _rewardValue->SetText(SpecialRewardValueText(type, values, _cashCache));
    // Coin and Gem use the sprites named in this page's own fields; the other types get their icon
    // through a callback.
    if (type == DispatchSpecialRewardType::Coin)
        _rewardImage->SetSprite(Sprite::Load(CoinSprite));
    else if (type == DispatchSpecialRewardType::Gem)
        _rewardImage->SetSprite(Sprite::Load(GemSprite));
    else
        UIConfig::Instance().GetDispatchSpecialRewardIcon(
            type, static_cast<int>(ValueAt(values, 0)),
            {this, [this](Sprite sprite) { _rewardImage->SetSprite(sprite); }});
    const bool isSkipped = IsVideoSkipped();
    _doubleBtn->Object().SetActive(!isSkipped);
    _doubleNoVideoBtn->Object().SetActive(isSkipped);
    if (!isSkipped)
        AnalyticsUtil::QorVideo(VideoSceneId::DispatchUnknownSpecialReward, "show_button");
}

void DispatchSpecialRewardUnknownPage::Grant(bool isDouble) {
    // The plain button stays usable while a doubling video is pending, so whichever grant comes
    // first wins and the later one is dropped.
    if (_isTaken)
        return;
    _isTaken = true;
    const DispatchSpecialRewardType type = _choiceInfo.UnkonwnRewardType;
    const std::vector<float>& values = _choiceInfo.UnkonwnRewardValue;
    // Values and cash go in undoubled, and the flag leaves the doubling to the manager. The flight
    // below is not doubled either: 20 gems fly as 20 in both cases.
    DispatchManager::Instance()->TakeSpecialReward(type, values, _cashCache, isDouble);
    if (type == DispatchSpecialRewardType::HoldJailer) {
        if (const auto gain = UIManager::Instance()->OpenPage<HoldJailerGainPage>(UIPageID::HoldJailerGainPage))
            gain->SetData(HoldJailerManager::GetJailerInfo(static_cast<int>(ValueAt(values, 0))),
                          {this, [this] { Close(); }});
        return;
    }
    Fly(type, _rewardImage->Rectangle().ScreenCenter(), static_cast<int>(ValueAt(values, 0)));
    Close();
}

} // namespace Gaolwick
