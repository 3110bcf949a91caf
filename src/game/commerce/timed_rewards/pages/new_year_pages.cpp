/*
 * Draws the festival's quests and wheel, its dates and the red envelope, while the manager keeps
 * the quests, charms and prizes. Presses go to the manager, and its messages come back to the
 * page: a completed quest sends a charm flying to its counter, and a run of the wheel brings the
 * prize with it, so the spin only has to stop at a known sector. The envelope page works by direct
 * calls instead: it is opened, given its row through Init, pressed open, and then claimed once,
 * plain or tripled.
 */
#include "game/commerce/timed_rewards/pages/new_year_pages.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/motion/animation_sequence.h"
#include "engine/motion/tween.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/commerce_chance.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/commerce/timed_rewards/timed_reward_config.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/gacha_manager.h"
#include "game/features/dispatch/pages/hold_jailer_gain_page.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/economy/reward_utility.h"
#include "game/ui/main/fly_item_manager.h"
#include "game/ui/main/main_page.h"

#include <cmath>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(NewYearQuestButton);
REGISTER_COMPONENT(NewYearSlotPage);
REGISTER_COMPONENT(NewYearSlotTipPage);
REGISTER_COMPONENT(NewYearRedEnvelopePage);

namespace {

constexpr int kSectors = 8;
// Speeds are in degrees a second, and the two rates in degrees a second squared. Reaching 500
// takes about 0.7 seconds; braking from it takes 1.25 seconds and covers 500 * 500 / (2 * 400) =
// 312.5 degrees, a distance that Spin has written into its target. A change of kTopSpeed or
// kSlowDown needs that number changed too.
constexpr float kTopSpeed = 500;
constexpr float kSpeedUp = 720;
constexpr float kSlowDown = 400;
constexpr float kFullSpeedSeconds = 1.2f;

NewYearActivityManager& Festival() {
    return *NewYearActivityManager::Instance();
}

bool NeedsNoVideo() {
    const AccountManager& account = *AccountManager::Instance();
    return account.IsNoAds() || account.HasAdTicket();
}

/// Opens the page of a jailer just won; false when it cannot be shown.
bool ShowJailer(int jailerId, Callback<> onClose) {
    // When the answer is false, onClose has not been called and will not be, so the caller must go
    // on by itself.
    const HoldJailerInfo* row = TableManager::TbHoldJailer().GetOrDefault(jailerId);
    if (!row)
        return false;
    const auto gain = UIManager::Instance()->OpenPage<HoldJailerGainPage>(UIPageID::HoldJailerGainPage);
    if (!gain)
        return false;
    gain->SetData(*row, std::move(onClose));
    return true;
}

std::string InstrumentName(int id) {
    const auto* row = TableManager::TbPrisonTortureInstrument().GetOrDefault(id);
    return row ? Loc::GetText(row->Name) : std::string();
}

} // namespace

std::string NewYearDates(int year) {
    const TimedRewardConfig& config = TimedRewardConfig::Instance();
    const ActivityTimeStruct& start = config.NewYearStartTime;
    const ActivityTimeStruct& end = config.NewYearEndTime;
    // An end earlier in the calendar than the start belongs to the next year: 12.25 to 1.5 with
    // 2030 gives 2030.12.25~2031.1.5, while 1.20 to 2.10 stays within 2030.
    const bool spansTheYear = end.Month < start.Month || (end.Month == start.Month && end.Day < start.Day);
    return Format("{0}.{1}.{2}~{3}.{4}.{5}", year, start.Month, start.Day, spansTheYear ? year + 1 : year, end.Month,
                  end.Day);
}

// ---- A quest row ----

void NewYearQuestButton::OnCreate() {
    _mainBtn->onClick.Add(this, [this] {
        UiSounds::Click();
        Festival().CompleteQuest(Index);
    });
    Messages::NewYearQuestUpdate.AddListener(this, &NewYearQuestButton::UpdateUI);
    Messages::NewYearQuestComplete.AddListener(this, &NewYearQuestButton::OnQuestComplete);
}

Vec3 NewYearQuestButton::FuPosition() const {
    return _fuImage2->Object().Position();
}

void NewYearQuestButton::UpdateUI() {
    const auto& quests = Festival().QuestList();
    if (Index < 0 || Index >= static_cast<int>(quests.size()) || !quests[Index].Info)
        return;
    const NewYearQuestModel& model = quests[Index];
    const bool isComplete = model.IsComplete();
    _finishedLayer->SetActive(isComplete);
    _fuImage1->Object().SetActive(!isComplete);
    _questDes->SetText(model.Description());
    // Progress may exceed the goal: 7 of 5 fills the bar and reads 5/5. The lower bound of 1 keeps
    // a goal of 0 from dividing by zero.
    _questProgressImage->SetFillAmount(std::min(1.0f, static_cast<float>(model.Record.Progress) /
                                                          static_cast<float>(std::max(1, model.Info->QuestValue))));
    _questProgressText->SetText(
        Format("{0}/{1}", std::min(model.Record.Progress, model.Info->QuestValue), model.Info->QuestValue));
    // Fu counts from 1 and the sprites from 0.
    const int charm = model.Info->Fu - 1;
    if (charm >= 0 && charm < static_cast<int>(_fuSprites.size()))
        (isComplete ? _fuImage2 : _fuImage1)->SetSprite(_fuSprites[charm]);
}

void NewYearQuestButton::OnQuestComplete(int position, int) {
    if (position == Index)
        UpdateUI();
}

// ---- The wheel ----

void NewYearSlotPage::OnLoad() {
    OnClick(_closeBtn, this, [this] {
        if (!_isSloting)
            Close();
    });
    OnClick(_bgCloseBtn, this, [this] {
        if (!_isSloting)
            Close();
    });
    OnClick(_tipBtn, this, [this] {
        if (!_isSloting)
            UIManager::Instance()->OpenPage(UIPageID::NewYearSlotTipPage);
    });
    OnClick(_slotBtn, this, &NewYearSlotPage::OnSpin);
    // Sector i shows table row i, and the loop ends at the shortest of sectors, rows and icons.
    const auto& wheel = TableManager::TbNewYearSlotRewarde().DataList();
    for (int i = 0; i < kSectors && i < static_cast<int>(wheel.size()) && i < static_cast<int>(_slotRewardIcons.size());
         ++i)
        UIConfig::Instance().GetRedEnvelopeRewardIcon(
            wheel[i].RewardType, static_cast<int>(wheel[i].RewardValue),
            {_slotRewardIcons[i], [icon = _slotRewardIcons[i]](Sprite sprite) { icon->SetSprite(sprite); }});
    // This one is only the pattern that TakeFlyer copies, and is never flown itself.
    _flyingFu->Object().SetActive(false);
    Messages::NewYearRunSlot.AddListener(this, &NewYearSlotPage::OnSlotRun);
    Messages::NewYearQuestComplete.AddListener(this, &NewYearSlotPage::OnQuestComplete);
    Messages::NewYearPageRefresh.AddListener(this, &NewYearSlotPage::UpdateUI);
}

void NewYearSlotPage::OnOpenBefore() {
    UiSounds::Popup();
    _isSloting = false;
    // Comes before UpdateUI, which writes the cash amounts on the sectors.
    Festival().CheckBigCash();
    _tipCG->SetAlpha(0);
    UpdateUI();
}

void NewYearSlotPage::OnCloseAfter() {
    // ReturnFlyer takes entries out of _flyers, so the loop walks a copy.
    for (const Ref<Image>& flyer : std::vector(_flyers))
        ReturnFlyer(flyer);
}

void NewYearSlotPage::UpdateUI() {
    for (const Ref<NewYearQuestButton>& quest : _QuestButtons)
        quest->UpdateUI();
    UpdateFu();
    UpdateAdText();
    const auto& wheel = TableManager::TbNewYearSlotRewarde().DataList();
    for (int i = 0; i < kSectors && i < static_cast<int>(wheel.size()) && i < static_cast<int>(_slotRewardTexts.size());
         ++i) {
        const NewYearSlotRewardInfo& row = wheel[i];
        const bool isWon = Festival().HasRewardGaind(row.Id);
        _slotRewardGreyImages[i]->SetActive(isWon);
        _slotRewardTexts[i]->SetColor(isWon ? _slotGainColor : _slotNormalColor);
        if (isWon) {
            _slotRewardTexts[i]->SetText(Loc::GetText("NewYear_HasGain"));
            continue;
        }
        switch (row.RewardType) {
        case NewYearRewardType::Coin:
            _slotRewardTexts[i]->SetText(ToText(Festival().GetBigCash(row.Id)));
            break;
        case NewYearRewardType::Gem:
            _slotRewardTexts[i]->SetText(ToText(row.RewardValue));
            break;
        default:
            _slotRewardTexts[i]->SetText("1");
            break;
        }
    }
}

// With enough charms the button shows no mark; without them it shows one of three video marks
// while video spins remain, and the grey cover once they are gone. All four are switched off
// first, so at most one is left on.
void NewYearSlotPage::UpdateFu() {
    const bool isEnough = Festival().IsFuEnough();
    for (int i = 0; i < NewYearActivityManager::kCharms && i < static_cast<int>(_fuAmountTexts.size()); ++i) {
        _fuAmountTexts[i]->SetText(ToText(std::min(Festival().FuAmount(i), 99)));
        if (i < static_cast<int>(_fuImageBGs.size()))
            _fuImageBGs[i]->SetActive(isEnough);
    }
    _slotGreyImage->SetActive(false);
    _adImage->SetActive(false);
    _skipAdImage->SetActive(false);
    _adTicketImageLayer->SetActive(false);
    if (!isEnough) {
        if (!Festival().IsAdEnough()) {
            _slotGreyImage->SetActive(true);
            _slotBtnAnimation->Pause();
            _slotBtnAnimation->ResetToInitialState();
            return;
        }
        if (AccountManager::Instance()->IsNoAds())
            _skipAdImage->SetActive(true);
        else if (AccountManager::Instance()->HasAdTicket())
            _adTicketImageLayer->SetActive(true);
        else
            _adImage->SetActive(true);
    }
    if (!_slotBtnAnimation->IsPlaying())
        _slotBtnAnimation->PlayForward();
}

void NewYearSlotPage::UpdateAdText() {
    _adText->SetText(Loc::GetModelText("NewYearSlotAdRemain", Festival().AdRemain()));
}

// Charms are used before a video is offered. _isSloting turns true only when the manager's message
// starts Spin, and from then on a second press is ignored; two spins at once would both drive
// _speed.
void NewYearSlotPage::OnSpin() {
    if (_isSloting)
        return;
    if (Festival().IsFuEnough())
        return Festival().RunSlot(false);
    if (!Festival().IsAdEnough())
        return Tip(Loc::GetText("NewYearSlotNoAds"));
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::NewYearSlot,
                                       Callback<>::Unowned([] { NewYearActivityManager::Instance()->RunSlot(true); }));
}

void NewYearSlotPage::Tip(const std::string& text) {
    // Stops the waiting fade-out of an earlier tip, which would otherwise hide the new text too
    // soon. The tip fades in over 0.3 seconds, and from 2.3 seconds on it fades out.
    Tweens::KillAll(this);
    _tipText->SetText(text);
    Tweens::Fade(_tipCG->Object(), 1, 0.3f).SetRealTime();
    Tweens::DelayedCall(this, 2.3f, {this, [this] { Tweens::Fade(_tipCG->Object(), 0, 0.3f).SetRealTime(); }})
        .SetRealTime();
}

void NewYearSlotPage::OnSlotRun(int rewardId, int value) {
    Start(Spin(rewardId, value));
}

// Runs up to speed, holds it, waits for the right angle and brakes. The prize comes in as an
// argument and is not chosen here. Time is unscaled, so a change of the game's time scale does not
// alter the spin.
Routine NewYearSlotPage::Spin(int rewardId, int value) {
    // The sectors are not redrawn until the wheel rests, since greying one now could give the
    // prize away.
    UpdateFu();
    UpdateAdText();
    _isSloting = true;
    _currentRewardID = rewardId;
    _currentRewardValue = value;
    float angle = _slotTransform->LocalEulerAngles().z;
    // angle lives in the routine's frame, so the reference held here stays good across the waits.
    const auto turn = [this, &angle] {
        angle = std::fmod(angle + _speed * Time::UnscaledDelta(), 360.0f);
        _slotTransform->SetLocalEulerAngles({0, 0, angle});
    };
    while (_speed < kTopSpeed) {
        _speed = std::min(_speed + kSpeedUp * Time::UnscaledDelta(), kTopSpeed);
        turn();
        co_await NextFrame();
    }
    for (float elapsed = Time::UnscaledDelta(); elapsed < kFullSpeedSeconds; elapsed += Time::UnscaledDelta()) {
        turn();
        co_await NextFrame();
    }
    // The angle at which braking has to begin, 312.5 degrees before the resting angle. For prize 3
    // the rest is at 90 and the target is -222.5, the same as 137.5; braking from there ends at
    // 450, which is 90 again. The random part varies the resting place by up to 5 degrees either
    // way. Ids must run from 1 in the order of the sectors.
    const float target = static_cast<float>(rewardId - 1) * 45 - 312.5f + CommerceChance::Range(-5.0f, 5.0f);
    turn();
    co_await NextFrame();
    for (;;) {
        // Adding 720 keeps the value positive, so that fmod gives 0 to 360; 350 then means 10
        // degrees short of the target. The window is 30 degrees wide, while a frame at 60 frames a
        // second moves about 8.3, so it is not stepped over.
        const float off = std::fmod(angle - target + 720, 360.0f);
        if (off <= 15 || off >= 345)
            break;
        turn();
        co_await NextFrame();
    }
    while (_speed > 0) {
        _speed = std::max(_speed - kSlowDown * Time::UnscaledDelta(), 0.0f);
        turn();
        co_await NextFrame();
    }
    _slotTransform->SetLocalEulerAngles({0, 0, std::fmod(angle, 360.0f)});
    UpdateUI();
    PlayRewardEffect();
    _isSloting = false;
}

// Only shows the prize; no account is changed here. The sector is the id less one, and an id
// without an image starts the flight from the zero point.
void NewYearSlotPage::PlayRewardEffect() {
    const NewYearSlotRewardInfo* row = TableManager::TbNewYearSlotRewarde().GetOrDefault(_currentRewardID);
    if (!row)
        return;
    const int sector = _currentRewardID - 1;
    const Vec2 from = sector >= 0 && sector < static_cast<int>(_slotRewardGreyImages.size())
                          ? _slotRewardGreyImages[sector]->GetComponent<RectTransform>()->ScreenCenter()
                          : Vec2{};
    switch (row->RewardType) {
    case NewYearRewardType::Coin:
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, from, 500, &FlyItemManager::AnnounceCash);
        break;
    case NewYearRewardType::Gem:
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, from, static_cast<int>(row->RewardValue),
                                                       &FlyItemManager::AnnounceGems);
        break;
    case NewYearRewardType::Penalty:
        Tip(InstrumentName(static_cast<int>(row->RewardValue)) + "+1");
        break;
    case NewYearRewardType::HoldJailer:
        ShowJailer(_currentRewardValue, {});
        break;
    }
}

void NewYearSlotPage::OnQuestComplete(int position, int charm) {
    FlyCharm(position, charm);
}

// A flyer is in exactly one of two lists, free or in flight. The pool grows by one copy when none
// is free, so three charms in the air at once need three copies, which later claims use again.
Ref<Image> NewYearSlotPage::TakeFlyer() {
    if (_freeFlyers.empty())
        _freeFlyers.push_back(Instantiate(_flyingFu->Object(), _flyingFu->Object().Parent())->GetComponent<Image>());
    const Ref<Image> flyer = _freeFlyers.back();
    _freeFlyers.pop_back();
    _flyers.push_back(flyer);
    return flyer;
}

void NewYearSlotPage::ReturnFlyer(const Ref<Image>& flyer) {
    Tweens::KillAll(&flyer->Object());
    flyer->Object().SetActive(false);
    // flyer must not refer to an element of _flyers: the erase would shift or destroy it before
    // the next line stores it.
    std::erase(_flyers, flyer);
    _freeFlyers.push_back(flyer);
}

void NewYearSlotPage::FlyCharm(int position, int charm) {
    if (position < 0 || position >= static_cast<int>(_QuestButtons.size()) || charm < 0 ||
        charm >= static_cast<int>(_fuImages.size()))
        return;
    // Each claim has a charm of its own, so that claims in quick succession all arrive.
    const Ref<Image> flyer = TakeFlyer();
    if (charm < static_cast<int>(_fuSprites.size()))
        flyer->SetSprite(_fuSprites[charm]);
    SceneObject& object = flyer->Object();
    object.SetActive(true);
    object.SetAsLastSibling();
    object.SetLocalScale({0.577f, 0.577f, 1});
    object.SetPosition(_QuestButtons[position]->FuPosition());
    Tweens::Scale(flyer->Object(), Vec3(1), 0.5f);
    Tweens::Move(flyer->Object(), _fuImages[charm]->Object().Position(), 0.7f)
        .SetEase(Ease::InOutCubic)
        .OnComplete(this, [this, flyer, charm] {
            ReturnFlyer(flyer);
            UpdateFu();
            if (const auto shake = _fuImages[charm]->Object().GetComponent<AnimationSequence>())
                shake->Play();
        });
}

// ---- The dates ----

void NewYearSlotTipPage::OnLoad() {
    CloseOnClick(_closeBtn);
    CloseOnClick(_bgCloseBtn);
    _tip1Text->SetText(Loc::GetText("NewYearSlotTip1") + NewYearDates(Time::Now().Year()));
}

void NewYearSlotTipPage::OnOpenBefore() {
    UiSounds::Popup();
}

// ---- A red envelope ----

void NewYearRedEnvelopePage::OnLoad() {
    OnClick(_clickBtn, this, &NewYearRedEnvelopePage::OnEnvelopePressed);
    OnClick(_rewardBtn, this, [this] { GetReward(false); });
    // Both buttons start the same request; they differ in when they are shown. Unlike the wheel's,
    // this callback is bound to the page, whose _data holds the prize.
    const auto triple = [this] {
        AdMgr::Instance()->ShowRewardVideo(VideoSceneId::RedEnvelopeTrippleReward, {this, [this] { GetReward(true); }});
    };
    OnClick(_trippleRewardBtn, this, triple);
    OnClick(_skipAdBtn, this, triple);
}

void NewYearRedEnvelopePage::OnOpenBefore() {
    UiSounds::Popup();
    _redEnvelopeCanvas->Object().SetActive(true);
    _redEnvelopeCanvas->SetAlpha(1);
    _rewardCanvas->Object().SetActive(false);
    _rewardCanvas->SetAlpha(0);
    _isRewardShow = false;
    // Until Init brings a row, a press on the envelope or a claim does nothing. Init has to follow
    // the opening, or its row would be cleared here.
    _data = nullptr;
    _OpenAnimation->PlayForward();
    _skipAdBtn->Object().SetActive(NeedsNoVideo());
    _trippleRewardBtn->Object().SetActive(!NeedsNoVideo());
}

// Keeps a pointer to info, so the row must outlive the claim. The cash is worked out once and kept
// in _cash, so that the claim pays from the same sum that was shown.
void NewYearRedEnvelopePage::Init(const RedEnvelopeInfo& info) {
    _data = &info;
    _holdJailerId = -1;
    int icon = static_cast<int>(info.RewardValue);
    switch (info.RewardType) {
    case NewYearRewardType::Coin:
        _cash = RewardUtility::CalculateDefiniteAllowanceReward(info.RewardValue);
        _rewardText->SetText("× " + ToText(_cash));
        _rewardIcon->SetSprite(_CoinSprite);
        return;
    case NewYearRewardType::Gem:
        _rewardText->SetText("× " + ToText(info.RewardValue));
        _rewardIcon->SetSprite(_GemSprite);
        return;
    case NewYearRewardType::HoldJailer:
        // The jailer is drawn as the envelope comes, and the draw gives his first piece at once.
        _holdJailerId = icon = GachaManager::Instance()->Gacha(2).Id;
        break;
    default:
        break;
    }
    _rewardText->SetText("× 1");
    UIConfig::Instance().GetRedEnvelopeRewardIcon(
        info.RewardType, icon, {_rewardIcon, [icon = _rewardIcon](Sprite sprite) { icon->SetSprite(sprite); }});
}

void NewYearRedEnvelopePage::OnEnvelopePressed() {
    if (_isRewardShow || !_data)
        return;
    _isRewardShow = true;
    // A jailer is taken as he comes, once: his own page shows him.
    if (_data->RewardType == NewYearRewardType::HoldJailer)
        return GetReward(false);
    Tweens::Fade(_redEnvelopeCanvas->Object(), 0, 0.3f).OnComplete(this, [this] {
        _redEnvelopeCanvas->Object().SetActive(false);
    });
    _rewardCanvas->Object().SetActive(true);
    Tweens::Fade(_rewardCanvas->Object(), 1, 0.3f);
}

void NewYearRedEnvelopePage::GetReward(bool isTripple) {
    if (!_data)
        return;
    const RedEnvelopeInfo& data = *_data;
    // Cleared before paying, so a second press or a late video callback finds no row and the prize
    // is paid once. data still refers to the row itself.
    _data = nullptr;
    float value = data.RewardValue;
    if (data.RewardType == NewYearRewardType::Coin)
        value = static_cast<float>(_cash);
    else if (data.RewardType == NewYearRewardType::HoldJailer)
        value = static_cast<float>(_holdJailerId);
    {
        ScopedTransaction transaction(ETransactionName::NewYear);
        // The envelope is taken off and its prize paid inside one transaction. The factor is
        // passed apart from the value: 20 gems tripled go as 20 and 3.
        Festival().MinusRedEnvelope();
        Festival().GetReward(data.RewardType, value, isTripple ? 3.0f : 1.0f);
    }
    const Vec2 from =
        (isTripple ? (_trippleRewardBtn->Object().IsActiveSelf() ? _trippleRewardBtn : _skipAdBtn) : _rewardBtn)
            ->Rectangle()
            .ScreenCenter();
    if (data.RewardType == NewYearRewardType::Coin)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, from, 500, &FlyItemManager::AnnounceCash);
    else if (data.RewardType == NewYearRewardType::Gem)
        FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Gem, from, static_cast<int>(data.RewardValue),
                                                       &FlyItemManager::AnnounceGems);
    const auto main = UIManager::Instance()->GetPage<MainPage>(UIPageID::MainPage);
    if (data.RewardType == NewYearRewardType::Penalty && main)
        main->Tip(InstrumentName(static_cast<int>(data.RewardValue)) + (isTripple ? "+3" : "+1"));
    // With a jailer, the envelope page stays until his page closes and then closes too; if his
    // page cannot be shown, it closes at once.
    if (data.RewardType == NewYearRewardType::HoldJailer)
        if (ShowJailer(_holdJailerId, {this, [this] { Close(); }}))
            return;
    Close();
}

void NewYearRedEnvelopePage::OnCloseAfter() {
    Tweens::KillAll(this);
}

} // namespace Gaolwick
