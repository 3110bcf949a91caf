/*
 * Draws the chain of online rewards and lets the player claim its current step, plain or doubled
 * through a video. OnlineRewardManager holds the counted seconds and the state of each step; the
 * page, the bar and the nodes read them and redraw. A page refresh goes to the bar, which passes
 * each node its reward, and then on to the page's main picture, buttons and countdown. Between
 * refreshes the manager's time listeners move just the fill and the countdown. A claim starts its
 * effect first, applies the reward second and refreshes last, because applying can change which
 * step is current.
 */
#include "game/commerce/timed_rewards/pages/online_reward_page.h"

#include "engine/core/format.h"
#include "engine/motion/animation_sequence.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/pages/get_hint.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/timed_rewards/online_reward_main_page_entry.h"
#include "game/commerce/timed_rewards/online_reward_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/ui/main/fly_item_manager.h"

#include <algorithm>
#include <vector>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(OnlineRewardNode);
REGISTER_COMPONENT(OnlineRewardProgressBar);
REGISTER_COMPONENT(OnlineRewardPage);

namespace {

// Ids of the two instruments that have node pictures of their own. kFirework also selects the
// orange light and the blink, on the node and on the page alike.
constexpr int kFirework = 3001;
constexpr int kRun = 3201;

/// "hh:mm:ss" with hours, else "mm:ss".
std::string Clock(std::int64_t seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // 3725 seconds give "01:02:05", while 300 give "05:00".
    if (span.Hours() > 0)
        return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
    return Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

std::string NumberText(float number) {
    return ToText(number);
}

// Either condition is enough. The answer only picks which of two buttons is shown, since both lead
// to OnDouble.
bool OnlineNeedsNoVideo() {
    const AccountManager& account = *AccountManager::Instance();
    return account.IsNoAds() || account.HasAdTicket();
}

} // namespace

void OnlineRewardNode::Refresh(const OnlineRewardData& reward, const OnlineRewardProgressBar& bar) {
    _textTime->SetText(Clock(reward.UnlockSeconds()));
    // Both effects go off first and only an instrument turns them on again, so a node does not
    // keep the glow of what it showed before.
    _objIconBlink->SetActive(false);
    _imgLightEffect->Object().SetActive(false);
    switch (reward.RewardType) {
    case OnlineRewardType::TortureInstrument:
        _imgLightEffect->Object().SetActive(true);
        if (reward.RewardId == kFirework) {
            _imgReward->SetSprite(bar.sprIconTI_Firework);
            _imgLightEffect->SetSprite(bar.sprNodeLightEffectOrange);
            _objIconBlink->SetActive(true);
        } else {
            // With any other id the node keeps the picture it has, and still gets the purple
            // light.
            if (reward.RewardId == kRun)
                _imgReward->SetSprite(bar.sprIconTI_Run);
            _imgLightEffect->SetSprite(bar.sprNodeLightEffectPurple);
        }
        break;
    case OnlineRewardType::Gem:
        // The limit is inclusive: 10 gems still use the first icon, 11 the second.
        _imgReward->SetSprite(reward.RewardNumber <= 10 ? bar.sprIconGem1 : bar.sprIconGem2);
        break;
    case OnlineRewardType::Cash:
        _imgReward->SetSprite(bar.sprIconCoin);
        break;
    }
    const bool isReady = reward.GrantState == OnlineRewardGrantState::Ready;
    // Ready and claimed steps share one node sprite; the mask on the next line tells them apart.
    _imgNode->SetSprite(reward.GrantState == OnlineRewardGrantState::NotReady ? bar.sprNodeNotVaild : bar.sprNodeVaild);
    _imgMask->SetActive(reward.GrantState == OnlineRewardGrantState::AlreadyGrant);
    if (isReady) {
        // Refresh can come again while the node is breathing, and this check keeps the animation
        // from being started anew.
        if (!_animRewardBreath->IsPlaying())
            _animRewardBreath->PlayForward();
    } else {
        // A pause alone would leave the icon wherever the breath stopped, so it is also put back
        // to its initial state.
        _animRewardBreath->Pause();
        _animRewardBreath->ResetToInitialState();
    }
}

void OnlineRewardProgressBar::OnCreate() {
    // The last row sets the length of the whole bar, so the rows must be in rising order of unlock
    // time. The floor of 1 keeps Progress from dividing by zero when the table is empty or its
    // last time is 0.
    const auto& rows = TableManager::TbOnlineReward().DataList();
    _maxProgressMinutes = std::max(1, rows.empty() ? 1 : rows.back().UnlockRewardTime);
}

float OnlineRewardProgressBar::Progress(int seconds) const {
    // With 60 minutes in all, 900 seconds give 900 / 3600 = 0.25. Time beyond the last step stays
    // at 1.
    return std::clamp(static_cast<float>(seconds) / static_cast<float>(_maxProgressMinutes * 60), 0.0f, 1.0f);
}

// Places the nodes once, using the minutes found in OnCreate and the width of the fill, which must
// have its size by now. On a bar 600 wide, a step at 15 of 60 minutes stands at 150.
void OnlineRewardProgressBar::OnFirstFrame() {
    const auto& rows = TableManager::TbOnlineReward().DataList();
    const float width = _imgSliderFill->Rectangle().LocalRect().Width();
    for (std::size_t i = 0; i < _nodeList.size(); ++i) {
        // Nodes beyond the last row are switched off, which also keeps their labels out of
        // SpreadTimeLabels.
        _nodeList[i]->Object().SetActive(i < rows.size());
        if (i >= rows.size())
            continue;
        RectTransform& node = _nodeList[i]->Rectangle();
        const float fraction =
            std::clamp(static_cast<float>(rows[i].UnlockRewardTime) / _maxProgressMinutes, 0.0f, 1.0f);
        node.SetAnchoredPosition({fraction * width, node.AnchoredPosition().y});
    }
    // Must follow the loop, because the labels are spread from the nodes' new places.
    SpreadTimeLabels();
}

// Listens only while enabled; OnDisable removes the same object and method pair.
void OnlineRewardProgressBar::OnEnable() {
    OnlineRewardManager::Instance()->AddOnlineTimeListener({this, &OnlineRewardProgressBar::MoveFill});
}

void OnlineRewardProgressBar::OnDisable() {
    // The manager may already be gone when the bar is disabled, and then there is nothing to
    // remove.
    if (const auto chain = OnlineRewardManager::Instance())
        chain->RemoveOnlineTimeListener({this, &OnlineRewardProgressBar::MoveFill});
}

// The light path between refreshes: nodes and time label are left as they are until Refresh.
void OnlineRewardProgressBar::MoveFill(int seconds) {
    _imgSliderFill->SetFillAmount(Progress(seconds));
}

void OnlineRewardProgressBar::Refresh() {
    const OnlineRewardManager& chain = *OnlineRewardManager::Instance();
    const int seconds = chain.VaildOnlineSeconds();
    // Once the whole chain's time is counted, the last step's mark already says it.
    _textTime->Object().SetActive(Progress(seconds) < 1);
    _textTime->SetText(Clock(seconds));
    // The label's middle stands under the end of the fill, and the label keeps within the bar.
    RectTransform& label = _textTime->Rectangle();
    // With a width of 600 and a text 80 wide, progress 0.02 would put the middle at 12, and it is
    // held at 40. The inner max keeps the upper bound from falling below the lower one when the
    // text is wider than the bar, which std::clamp does not allow.
    const float width = _imgSliderFill->Rectangle().LocalRect().Width();
    const float half = _textTime->PreferredWidth() / 2;
    const float middle = std::clamp(Progress(seconds) * width, half, std::max(half, width - half));
    // Turns the wanted middle into a pivot position: with pivot 0, size 100 and middle 300 the
    // label is set at 250.
    label.SetAnchoredPosition({middle - (0.5f - label.Pivot().x) * label.Size().x, label.AnchoredPosition().y});
    MoveFill(seconds);
    // Node i shows reward i of the manager; a node without a reward is left untouched.
    for (std::size_t i = 0; i < _nodeList.size(); ++i)
        if (const OnlineRewardData* reward = chain.GetRewardData(static_cast<int>(i)))
            _nodeList[i]->Refresh(*reward, *this);
    // The nodes have just rewritten their times, so the label widths may have changed.
    SpreadTimeLabels();
}

// The nodes stand where their minutes fall on the bar, so the first ones, a few minutes apart, are close together.
// Their labels move apart just enough to be read one by one, and the last keeps within the bar's end.
void OnlineRewardProgressBar::SpreadTimeLabels() {
    constexpr float kGap = 24;
    // `home` is the middle of the node and stays fixed, while `center` is where the label should
    // stand and is moved by the passes below.
    struct Label {
        RectTransform* rect;
        float home;
        float halfWidth;
        float center;
    };
    std::vector<Label> labels;
    float barWidth = 0;
    for (const Ref<OnlineRewardNode>& node : _nodeList) {
        if (!node->Object().IsActiveSelf())
            continue;
        const RectTransform& place = node->Rectangle();
        // Taken from the parent of the last active node, so the nodes are expected to share one
        // parent. Without a parent it is 0 and the labels stay put.
        barWidth = place.Parent() ? place.Parent()->Size().x : 0;
        const float home = place.AnchoredPosition().x + (0.5f - place.Pivot().x) * place.Size().x;
        const float halfWidth = node->TimeLabel().PreferredWidth() / 2;
        labels.push_back({&node->TimeLabel().Rectangle(), home, halfWidth, home});
    }
    if (labels.empty() || barWidth <= 0)
        return;
    // First pass, left to right: each label is pushed off the one before it. With half widths of
    // 30 and homes at 20 and 50, the first moves to 30 and the second to 30 + 30 + 24 + 30 = 114.
    labels.front().center = std::max(labels.front().center, labels.front().halfWidth);
    for (std::size_t i = 1; i < labels.size(); ++i)
        labels[i].center =
            std::max(labels[i].center, labels[i - 1].center + labels[i - 1].halfWidth + kGap + labels[i].halfWidth);
    // Second pass, right to left: the last label is pulled inside the bar and pushes back those
    // before it. On a bar 600 wide, centers 400, 500 and 590 become 400, 486 and 570.
    labels.back().center = std::min(labels.back().center, barWidth - labels.back().halfWidth);
    for (std::size_t i = labels.size() - 1; i-- > 0;)
        labels[i].center =
            std::min(labels[i].center, labels[i + 1].center - labels[i + 1].halfWidth - kGap - labels[i].halfWidth);
    for (const Label& label : labels) {
        // A label is placed relative to its node, so only the shift is written: 114 - 50 = 64 in
        // the first example.
        const Vec2 place{label.center - label.home, label.rect->AnchoredPosition().y};
        if (place != label.rect->AnchoredPosition())
            label.rect->SetAnchoredPosition(place);
    }
}

void OnlineRewardPage::OnLoad() {
    CloseOnClick(_btnClose);
    OnClick(_btnGetReward, this, &OnlineRewardPage::OnGet);
    OnClick(_btnDoubleGet, this, &OnlineRewardPage::OnDouble);
    OnClick(_btnSkipAd, this, &OnlineRewardPage::OnDouble);
    // Must be read before the first RefreshDisplay, which resizes this picture and measures from
    // the stored size each time.
    _mainRewardImageOriginSize = _imgRewardMain->Rectangle().Size();
    _objHintGetTI->SetActive(false);
    // These two are added once on load and are not tied to opening and closing, unlike the time
    // listener.
    Messages::On_OnlineReward_CurrRewardReady.AddListener(this, &OnlineRewardPage::Refresh);
    Messages::On_OnlineReward_ApplyReward.AddListener(this, &OnlineRewardPage::ShowInstrumentHint);
}

void OnlineRewardPage::OnOpenBefore() {
    UiSounds::Popup();
    // Paired with the removal in OnCloseAfter, so the countdown runs only while the page is open;
    // the Refresh after it catches up with what changed before.
    OnlineRewardManager::Instance()->AddOnlineTimeListener({this, &OnlineRewardPage::OnCountdown});
    Refresh();
}

void OnlineRewardPage::OnCloseAfter() {
    OnlineRewardManager::Instance()->RemoveOnlineTimeListener({this, &OnlineRewardPage::OnCountdown});
}

void OnlineRewardPage::Refresh() {
    _progressBar->Refresh();
    RefreshDisplay();
    RefreshButtons();
    // Called by hand so that the text is right at once, without waiting for the manager's next
    // report.
    OnCountdown(OnlineRewardManager::Instance()->VaildOnlineSeconds());
}

void OnlineRewardPage::RefreshDisplay() {
    // Without a current reward the last picture stays.
    const OnlineRewardData* reward = OnlineRewardManager::Instance()->CurrTargetReward();
    if (!reward)
        return;
    // Every optional part is switched off and the size restored before the switch, so each case
    // turns on only what it needs and no scaling carries over from an instrument.
    _imgMainRewardLightBg->Object().SetActive(false);
    _objMainRewardBlinkEffect->SetActive(false);
    _imgRewardMain->Rectangle().SetSize(_mainRewardImageOriginSize);
    _objRewardAmountUnit->SetActive(false);
    _textRewardNumber->Object().SetActive(false);
    switch (reward->RewardType) {
    case OnlineRewardType::TortureInstrument: {
        _imgMainRewardLightBg->Object().SetActive(true);
        _imgMainRewardLightBg->SetSprite(reward->RewardId == kFirework ? sprRewardMainBg_Orange
                                                                       : sprRewardMainBg_Purple);
        _objMainRewardBlinkEffect->SetActive(reward->RewardId == kFirework);
        // An instrument without a row keeps the picture before it.
        if (const auto* row = TableManager::TbPrisonTortureInstrument().GetOrDefault(reward->RewardId)) {
            _imgRewardMain->SetSprite(Sprite::Load(row->ShopIcon));
            // Native size brings in the picture's own proportions, which are then scaled to 80% of
            // the original width. For an original width of 200, a 100 by 50 picture is multiplied
            // by 1.6 and becomes 160 by 80. The check avoids dividing by a zero width.
            _imgRewardMain->SetNativeSize();
            const Vec2 native = _imgRewardMain->Rectangle().Size();
            if (native.x > 0)
                _imgRewardMain->Rectangle().SetSize(native * (_mainRewardImageOriginSize.x / native.x * 0.8f));
        }
        _objRewardAmountUnit->SetActive(true);
        _textRewardAmountNumber->SetText(NumberText(reward->RewardNumber));
        break;
    }
    case OnlineRewardType::Gem:
    case OnlineRewardType::Cash:
        _imgRewardMain->SetSprite(reward->RewardType == OnlineRewardType::Gem ? sprRewardMainGem : sprRewardMainCash);
        _textRewardNumber->Object().SetActive(true);
        _textRewardNumber->SetText("x" + NumberText(reward->RewardNumber));
        break;
    }
}

void OnlineRewardPage::RefreshButtons() {
    OnlineRewardManager& chain = *OnlineRewardManager::Instance();
    // A finished chain has nothing to claim or wait for, so only the "all claimed" picture is left
    // on.
    if (chain.IsRewardGroupFinish()) {
        _btnGetReward->Object().SetActive(false);
        _btnDoubleGet->Object().SetActive(false);
        _btnSkipAd->Object().SetActive(false);
        _objRemainTimeUnit->SetActive(false);
        _imgAllGet->SetActive(true);
        return;
    }
    const bool isReady = chain.IsCurrRewardReady();
    _imgAllGet->SetActive(false);
    _objRemainTimeUnit->SetActive(!isReady);
    _btnGetReward->Object().SetActive(isReady);
    // For a ready reward exactly one of these two buttons shows, beside the plain claim.
    _btnDoubleGet->Object().SetActive(isReady && !OnlineNeedsNoVideo());
    _btnSkipAd->Object().SetActive(isReady && OnlineNeedsNoVideo());
    if (isReady && !OnlineNeedsNoVideo())
        AnalyticsUtil::QorVideo(VideoSceneId::OnlineRewardDouble, "show_button");
}

void OnlineRewardPage::OnCountdown(int seconds) {
    // With no current reward there is nothing to count down to, and the text is left alone.
    if (const OnlineRewardData* reward = OnlineRewardManager::Instance()->CurrTargetReward())
        _textRemainTime->SetText(OnlineRewardCountdown(reward->UnlockRewardMinutes, seconds));
}

void OnlineRewardPage::OnGet() {
    // Has to come before the claim: the effect reads the current reward, which may be another one
    // afterwards.
    PlayClaimEffect();
    OnlineRewardManager::Instance()->ApplyCurrReward(false);
    Refresh();
}

void OnlineRewardPage::OnDouble() {
    // Nothing is granted here; the reward is applied in OnDoubleGranted, which is handed over as
    // the callback.
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::OnlineRewardDouble, {this, &OnlineRewardPage::OnDoubleGranted});
}

void OnlineRewardPage::OnDoubleGranted() {
    PlayClaimEffect();
    OnlineRewardManager::Instance()->ApplyCurrReward(true);
    Refresh();
}

void OnlineRewardPage::PlayClaimEffect() {
    const OnlineRewardData* reward = OnlineRewardManager::Instance()->CurrTargetReward();
    // Instruments do not fly to a counter; ShowInstrumentHint announces them when the reward is
    // applied.
    if (!reward || reward->RewardType == OnlineRewardType::TortureInstrument)
        return;
    const Vec2 from = _textRewardNumber->Rectangle().ScreenCenter();
    const int amount = OnlineRewardManager::RoundedNumber(reward->RewardNumber);
    if (reward->RewardType == OnlineRewardType::Gem)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, from, amount, &FlyItemManager::AnnounceGems);
    else
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, from, amount, &FlyItemManager::AnnounceCash);
}

void OnlineRewardPage::ShowInstrumentHint(const OnlineRewardData& reward, int amount) {
    // The message comes for every kind of reward, and gems and cash already have their flight. The
    // amount is the one sent with the message, not the number in the record.
    if (reward.RewardType == OnlineRewardType::TortureInstrument)
        ShowGetHint(*_objHintGetTI, *_textHintGetTI, *_animHintGet, InstrumentGain(reward.RewardId, amount));
}

} // namespace Gaolwick
