/*
 * Fills one choice of an event page and passes the player's tap on to the event manager. SetData
 * has to come first, since the rewards, their colours and their flight are all read from the
 * record it stores. The kind of action, as EventRules sorts it, decides which reward cells are
 * used and whether a video is needed. The page is asked at each tap whether buttons may act at
 * all.
 */
#include "game/features/quests/events/pages/prison_event_choice_view.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/quests/events/event_rules.h"
#include "game/features/quests/events/pages/prison_event_page.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {
namespace {

/// Whatever the reward, the largest burst of icons flies.
constexpr int kLargestBurst = 9999;

// Cash and gems always ask for the largest burst, while experience passes its real amount. Other
// reward types fly nothing.
void Fly(const PrisonEventReward& reward, Engine::Vec2 from) {
    FlyItemManager& flights = *FlyItemManager::Instance();
    switch (reward.Type) {
    case PrisonEventRewardType::Cash:
        flights.FlyFromScreenPoint(FlyItemType::Cash, from, kLargestBurst, &FlyItemManager::AnnounceCash);
        break;
    case PrisonEventRewardType::Gem:
        flights.FlyFromScreenPoint(FlyItemType::Gem, from, kLargestBurst, &FlyItemManager::AnnounceGems);
        break;
    case PrisonEventRewardType::Exp:
        flights.FlyExpScreenPoint(GainExpEffectType::Weak, from,
                                  PrisonEventManager::Instance()->GetRewardNumber(reward),
                                  &FlyItemManager::AnnounceExp);
        break;
    }
}

} // namespace

REGISTER_COMPONENT(PrisonEventRewardCell);
REGISTER_COMPONENT(PrisonEventChoiceView);

void PrisonEventRewardCell::Show(const Engine::Sprite& picture, const std::string& amount, const Engine::Color& color) {
    Object().SetActive(true);
    _icon->SetSprite(picture);
    _value->SetText(amount);
    _value->SetColor(color);
}

void PrisonEventChoiceView::OnCreate() {
    _mainButton->onClick.Add(this, &PrisonEventChoiceView::OnMainButtonPressed);
}

bool PrisonEventChoiceView::IsVideo() const {
    return _data && EventRules::IsVideo(_data->ActionType);
}

// Keeps the address of `info` and does not copy it, so the record must live as long as the view
// shows it.
void PrisonEventChoiceView::SetData(const PrisonEventChoiceInfo& info, PrisonEventPage& eventPage) {
    _data = &info;
    _eventPage = &eventPage;
    _selectImage->SetActive(false);

    const AccountManager& account = *AccountManager::Instance();
    // IsVideo reads the stored record, so it works only after the assignment above. An account
    // without ads sees neither mark; otherwise an ad ticket takes the place of the video mark.
    const bool takesVideo = IsVideo() && !account.IsNoAds();
    _videoImage->SetActive(takesVideo && !account.HasAdTicket());
    _adTicketLayer->SetActive(takesVideo && account.HasAdTicket());
    if (IsVideo())
        AnalyticsUtil::QorVideo(VideoSceneId::PrisonEvent, "show_button");

    _descriptionText->SetTerm(info.Description);
    _bg->SetSprite(UIConfig::Instance().PrisonEventChoiceBGDic.GetOr(info.BGType));
    ShowRewards();
}

void PrisonEventChoiceView::ShowRewards() {
    const std::vector<PrisonEventReward>& rewards = _data->Reward;
    const PrisonEventActionType action = _data->ActionType;
    // The view can be filled again with another choice, so cells from the last one are cleared
    // first.
    for (const auto& cell : {_rewardCell1, _rewardCell2, _rewardCell3})
        cell->Hide();
    // The text stands in for missing rewards, but stays hidden for a mini-game.
    _rewardText->Object().SetActive(rewards.empty() && !EventRules::IsMiniGame(action));

    if (rewards.empty()) {
        _rewardText->SetTerm(_data->RewardDescription);
        _rewardText->SetColor(RewardTextColor());
    } else if (EventRules::IsMiniGame(action)) {
        ShowReward(*_rewardCell3, rewards[0]);
    } else if (EventRules::IsPenalty(action)) {
        const UIConfig& config = UIConfig::Instance();
        // A penalty costs one instrument, so the first cell shows the price in red and the reward
        // moves to the second.
        _rewardCell1->Show(config.PrisonEventChoicePenaltySpriteDic.GetOr(action), "-1", config.commonRed);
        ShowReward(*_rewardCell2, rewards[0]);
    } else {
        ShowReward(*_rewardCell1, rewards[0]);
        if (rewards.size() > 1)
            ShowReward(*_rewardCell2, rewards[1]);
    }
}

void PrisonEventChoiceView::ShowReward(PrisonEventRewardCell& cell, const PrisonEventReward& reward) const {
    const int amount = PrisonEventManager::Instance()->GetRewardNumber(reward, isA);
    cell.Show(GetSprite(reward.Type), Engine::Format("+{0}", amount), _blackColor);
}

// A type beyond the configured icons gives an empty sprite instead of reading past the list.
Engine::Sprite PrisonEventChoiceView::GetSprite(PrisonEventRewardType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _rewardIconSprites.size() ? _rewardIconSprites[index] : Engine::Sprite();
}

Engine::Color PrisonEventChoiceView::RewardTextColor() const {
    switch (_data->RewardDescriptionColor) {
    case PrisonEventTextColorType::Red:
        return UIConfig::Instance().commonRed;
    case PrisonEventTextColorType::Green:
        return UIConfig::Instance().commonGreen;
    default:
        return _blackColor;
    }
}

// A choice that needs no video stays open whatever `hasAd` says.
void PrisonEventChoiceView::UpdateADBtn(bool hasAd) {
    const bool isOpen = hasAd || !IsVideo();
    _mainButton->SetInteractable(isOpen);
    _bg->SetGreyed(!isOpen);
}

// The click sounds even when the tap is then refused.
void PrisonEventChoiceView::OnMainButtonPressed() {
    UiSounds::Click();
    if (!_eventPage->IsBtnEnable())
        return;
    // The video may have become unavailable since the button was last updated, so this is checked
    // again at the tap. The page then refreshes its buttons and nothing is selected.
    if (IsVideo() && !PrisonEventPage::CanGrantVideo()) {
        _eventPage->UpdateADBtn();
        return;
    }
    PrisonEventManager::Instance()->SelectChoice(isA);
    AnalyticsUtil::OnUIButtonClick(isA ? "event_option1" : "event_option2", false);
}

// Only the first two rewards fly, each from the icon of its cell.
void PrisonEventChoiceView::RewardItemFly() {
    _selectImage->SetActive(true);
    const std::vector<PrisonEventReward>& rewards = _data->Reward;
    if (!rewards.empty())
        Fly(rewards[0], _rewardCell1->IconScreenPoint());
    if (rewards.size() > 1)
        Fly(rewards[1], _rewardCell2->IconScreenPoint());
}

} // namespace Gaolwick
