/*
 * Runs a round of card draws and shows its rates. A card reports its press to the page by index;
 * the page takes payment according to the draw stage held by GachaManager, and Gacha then picks
 * the jailer, opens the gain page and turns the card. After the first draw the remaining gem cards
 * become video cards. Card looks and the rate text both depend on the manager's stage, so the
 * stage has to be right before they are refreshed.
 */
#include "game/features/dispatch/pages/gacha_page.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/features/dispatch/gacha_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/dispatch/pages/hold_jailer_gain_page.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"

#include <cmath>
#include <cstdio>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(GachaCard);
REGISTER_COMPONENT(GachaPage);
REGISTER_COMPONENT(GachaInfoPage);

namespace {

// True for the first draw of a round while the dispatch guide runs. Such a draw costs neither gems
// nor a video: SetData hides the price, and OnGachaBtnPressed goes straight to a specific jailer.
bool IsGuideDraw() {
    return Progress::IsDispatchGuideRunning() && GachaManager::Instance()->GachaStage() == 1;
}

std::string Percent(int value) {
    return std::to_string(value) + "%";
}

} // namespace

// Chances of 8 in the first table and 9 in the stage's give 112.50, shown as 112.5%. Any stage
// other than 2 uses table 3. The first table's super-rare chance is the divisor and must not be
// zero.
std::string RateIncreaseText(int stage) {
    const auto& table = GachaRules::ChanceTable(stage == 2 ? 2 : 3);
    const double first = GachaRules::ChanceTable(1).At(HoldJailerRarity::SuperRare);
    const double ratio = table.At(HoldJailerRarity::SuperRare) * 100.0 / first;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    std::string shown = text;
    // Two decimals are always printed, so the trimming stops at the point at the latest and
    // whole-number zeros survive: 100.00 becomes 100. and then 100.
    while (!shown.empty() && shown.back() == '0')
        shown.pop_back();
    if (!shown.empty() && shown.back() == '.')
        shown.pop_back();
    return shown + "%";
}

// A card.

void GachaCard::OnCreate() {
    _gemCostText->SetText(std::to_string(DispatchConfig::Instance().GachaGemCost));
    _mainButton->onClick.Add(this, [this] {
        UiSounds::Click();
        // A press does nothing beyond the sound until SetPanel has given the card its page.
        if (StageType != GachaCardStageType::Gained && _page)
            _page->OnGachaBtnPressed(Id);
    });
}

// Redraws the whole card for a stage, so a card can go back from Gained to face-down when the page
// is opened again. jailerId is read for Gained alone.
void GachaCard::SetData(GachaCardStageType type, int jailerId) {
    StageType = type;
    // All three payment layers go off first; the branches below then turn on at most one of them.
    _videoLayer->SetActive(false);
    _skipAdLayer->SetActive(false);
    _adTicketLayer->SetActive(false);
    if (type == GachaCardStageType::Gained) {
        _gemLayer->SetActive(false);
        _faceDown->SetActive(false);
        _jailerIcon->Object().SetActive(true);
        _frame->Object().SetActive(true);
        _jailerName->Object().SetActive(true);
        const auto& row = HoldJailerManager::GetJailerInfo(jailerId);
        _jailerName->SetText(Loc::GetText(row.NameIdt));
        _newMark->SetActive(HoldJailerRules::IsNew(*HoldJailerManager::Instance()->GetHoldJailerData(jailerId)));
        _frame->SetSprite(Sprite::Load(JailerFrame(row.Rarity)));
        // The portrait arrives through a callback, so the icon may keep its former sprite until
        // that runs.
        HoldJailerManager::GetJailerPortrait(jailerId,
                                             {this, [this](Sprite sprite) { _jailerIcon->SetSprite(sprite); }});
        return;
    }
    _faceDown->SetActive(true);
    _jailerIcon->Object().SetActive(false);
    _frame->Object().SetActive(false);
    _newMark->SetActive(false);
    _jailerName->Object().SetActive(false);
    // This comes before the look at type because a guide draw overrides it: a gem card shows the
    // video layer without its video image, and no price.
    if (IsGuideDraw()) {
        _gemLayer->SetActive(false);
        _videoLayer->SetActive(true);
        _videoImage->SetActive(false);
        return;
    }
    _gemLayer->SetActive(type == GachaCardStageType::GemUngained);
    _videoImage->SetActive(true);
    // The price colour is fixed at this moment; a later change of the gem balance does not
    // recolour it.
    if (type == GachaCardStageType::GemUngained) {
        const bool isShort = AccountManager::Instance()->Gem() < DispatchConfig::Instance().GachaGemCost;
        _gemCostText->SetColor(isShort ? GemCostRedlColor : GemCostNormalColor);
        return;
    }
    const AccountManager& account = *AccountManager::Instance();
    // Having no ads takes precedence over a ticket, and a ticket over a plain video.
    if (account.IsNoAds())
        _skipAdLayer->SetActive(true);
    else if (account.HasAdTicket())
        _adTicketLayer->SetActive(true);
    else
        _videoLayer->SetActive(true);
    // Reached by video cards alone, since gained, guide and gem cards have returned above. Each
    // SetData that gets here reports one shown button.
    AnalyticsUtil::QorVideo(VideoSceneId::Gacha, "show_button");
}

// The draw page.

void GachaPage::OnLoad() {
    // The id handed over is the index in GachaCardList, which OnGachaBtnPressed uses to find the
    // card again.
    for (std::size_t i = 0; i < GachaCardList.size(); ++i)
        GachaCardList[i]->SetPanel(this, static_cast<int>(i));
    OnClick(_closeBtn, this, &GachaPage::OnCloseBtn);
    OnClick(_giveUpBtn, this, [this] {
        UiSounds::Click();
        Close();
    });
    OnClick(_continueBtn, this, [this] {
        UiSounds::Click();
        HideCloseLayer();
    });
    _rateUpLayer->SetActive(false);
    _gemText->SetNum(AccountManager::Instance()->Gem());
    Messages::OnGemUpdate.AddListener(this, [this](int gems) { _gemText->SetTarget(gems); });
}

void GachaPage::OnOpenBefore() {
    UiSounds::Popup();
    _closeLayer->SetActive(false);
    // A flag left true from an earlier opening would make HideCloseLayer ignore the continue
    // button.
    _isCloseLayerClosing = false;
    // Must precede the cards and UpdateUI: SetData asks for the stage through IsGuideDraw, and
    // UpdateUI hides the rate text at stage 1.
    GachaManager::Instance()->ResetGachaStage();
    for (const auto& card : GachaCardList)
        card->SetData(GachaCardStageType::GemUngained);
    UpdateUI();
    _gemText->SetTarget(AccountManager::Instance()->Gem());
    _tip->Hide();
    _isTiping = false;
    // The guide keeps the player here until a card is drawn; Gacha brings the button back.
    _closeBtn->Object().SetActive(!Progress::IsDispatchGuideRunning());
}

// Chooses the payment: a reward video at any stage but 1, nothing during the guide, gems
// otherwise.
void GachaPage::OnGachaBtnPressed(int cardIndex) {
    const auto& card = GachaCardList.at(static_cast<std::size_t>(cardIndex));
    if (card->StageType == GachaCardStageType::Gained)
        return;
    _gachaingCardId = cardIndex;
    if (GachaManager::Instance()->GachaStage() != 1) {
        AdMgr::Instance()->ShowRewardVideo(VideoSceneId::Gacha, {this, [this, cardIndex] {
                                                                     // The index is set again because another card may
                                                                     // have been pressed while the video ran.
                                                                     _gachaingCardId = cardIndex;
                                                                     Gacha(false);
                                                                 }});
        return;
    }
    if (Progress::IsDispatchGuideRunning()) {
        Gacha(true);
        return;
    }
    AccountManager& account = *AccountManager::Instance();
    const int cost = DispatchConfig::Instance().GachaGemCost;
    if (account.Gem() < cost) {
        // A press within the tip's time shows no second tip, but it still returns without a draw
        // or a charge.
        if (Time::Real() >= _tipUntil) {
            _tipUntil = Time::Real() + FadingTip::kStaySeconds + 0.6;
            _tip->Show(Loc::GetText("GachaGemNotEnoughTip"));
        }
        return;
    }
    // The check above keeps the balance from going below zero: 100 gems at a cost of 80 leave 20,
    // while 79 never get here. The subtraction is done in 64 bits.
    account.SetGem(std::int64_t{account.Gem()} - cost);
    Messages::OnGemUpdate.Broadcast(account.Gem());
    Gacha(false);
}

// Draws for the card in _gachaingCardId, once payment is settled. It checks Gained again because
// the reward callback can arrive long after the press.
void GachaPage::Gacha(bool isSpecific) {
    const auto& card = GachaCardList.at(static_cast<std::size_t>(_gachaingCardId));
    if (card->StageType == GachaCardStageType::Gained)
        return;
    GachaManager& gacha = *GachaManager::Instance();
    const HoldJailerInfo& row = isSpecific ? gacha.GachaSpecific(Progress::GuidedDrawJailer()) : gacha.Gacha(-1);
    // ShowRateUp is handed over as the closing action, so the rate notice waits until the player
    // has left the gain page.
    if (const auto gain = UIManager::Instance()->OpenPage<HoldJailerGainPage>(UIPageID::HoldJailerGainPage))
        gain->SetData(row, {this, &GachaPage::ShowRateUp});
    card->SetData(GachaCardStageType::Gained, row.Id);
    // Only the first draw of a round finds gem cards here. Later draws leave the other cards
    // alone, so their shown button is not reported twice.
    for (const auto& other : GachaCardList)
        if (other->StageType == GachaCardStageType::GemUngained)
            other->SetData(GachaCardStageType::VideoUngained);
    UpdateUI();
    if (Progress::IsDispatchGuideRunning())
        _closeBtn->Object().SetActive(true);
}

void GachaPage::UpdateUI() {
    const int stage = GachaManager::Instance()->GachaStage();
    _rateIncreaseLayer->SetActive(stage != 1);
    if (stage != 1)
        SRIncreaseText->SetText(Loc::GetModelText("GachaRateIncrease", RateIncreaseText(stage)));
}

void GachaPage::ShowRateUp() {
    // With every card gained there is no next draw whose rate could rise.
    const bool isAnyLeft = std::ranges::any_of(
        GachaCardList, [](const auto& card) { return card->StageType != GachaCardStageType::Gained; });
    if (!isAnyLeft)
        return;
    _rateUpLayer->SetActive(true);
    _rateUpAnimation->PlayForward(true, {this, [this] { _rateUpLayer->SetActive(false); }});
}

void GachaPage::OnCloseBtn() {
    UiSounds::Click();
    const bool isAllGained = std::ranges::all_of(
        GachaCardList, [](const auto& card) { return card->StageType == GachaCardStageType::Gained; });
    // Asked already: a second press of the close button is the answer.
    if (GachaManager::Instance()->GachaStage() == 1 || isAllGained || _closeLayer->IsActiveSelf()) {
        Close();
        return;
    }
    _closeLayer->SetActive(true);
    _isCloseLayerClosing = false;
    _closeLayerFade->PlayForward();
}

void GachaPage::HideCloseLayer() {
    // A second press during the fade is ignored, so it does not start again. The callback hides
    // the layer and clears the flag.
    if (_isCloseLayerClosing)
        return;
    _isCloseLayerClosing = true;
    _closeLayerFade->PlayBackward(true, {this, [this] {
                                             _closeLayer->SetActive(false);
                                             _isCloseLayerClosing = false;
                                         }});
}

// The rates.

void GachaInfoPage::OnLoad() {
    const auto& first = GachaRules::ChanceTable(1);
    const int superRare = first.At(HoldJailerRarity::SuperRare);
    const int rare = first.At(HoldJailerRarity::Rare);
    SRRate->SetText(Percent(superRare));
    RRate->SetText(Percent(rare));
    // The normal chance is the remainder, which makes the three add up to 100: 5 and 25 leave 70.
    NRate->SetText(Percent(100 - superRare - rare));
    for (const auto& button : {_closeBtn, _bgCloseBtn})
        OnClick(button, this, [this] {
            UiSounds::Click();
            Close();
        });
}

} // namespace Gaolwick
