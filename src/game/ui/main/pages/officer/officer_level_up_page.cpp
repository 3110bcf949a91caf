/*
 * Presents the officer level that the account now stands on, with the rewards of the step that led
 * there. OfficerPage calls LevelUp before it opens this page, so OnOpenBefore already reads the
 * new level. The button reports the promotion, starts the reward flights and closes the page.
 */
#include "game/ui/main/pages/officer/officer_level_up_page.h"

#include "engine/scene/registry.h"
#include "game/commerce/app_manager.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {

REGISTER_COMPONENT(OfficerLevelUpPage);

namespace {

/// Promotions are reported from this level on, and numbered from 1.
constexpr int kFirstReportedLevel = 3;
constexpr int kRatingLevel = 5;
/// These only decide how many icons fly.
constexpr int kCashFlightSize = 3000;
constexpr int kGemFlightSize = 20;

} // namespace

void OfficerLevelUpPage::OnLoad() {
    OnClick(_getButton, this, &OfficerLevelUpPage::OnGetButtonPrssed);
}

void OfficerLevelUpPage::OnOpenBefore() {
    const AccountManager& account = *AccountManager::Instance();
    const PrisonOfficerLevelInfo& reached = account.CurrentLevelInfo();
    _titleText->SetText(Loc::GetModelText("official_upgrade_congratulation", Loc::GetText(reached.Name)));
    _emblem->AsyncSetSprite(reached.Icon);
    // The list wants the level that was left: with level 4 reached it gets level 3 and shows what
    // rising from 3 brings. The page therefore counts on at least one promotion.
    _rewardList->SetData(TableManager::TbPrisonOfficerLevel().GetById(reached.Id - 1), false);
    account.OnOfficerLevelUpPageOpen();
}

void OfficerLevelUpPage::OnOpenAfter() {
    for (const auto& firework : _fireworks->GetComponentsInChildren<Engine::UiParticles>())
        firework->Play();
}

void OfficerLevelUpPage::OnGetButtonPrssed() {
    const int level = AccountManager::Instance()->OfficerLevel();
    // Level 3 is reported as promotionreward1 and level 5 as promotionreward3.
    if (level >= kFirstReportedLevel)
        AnalyticsUtil::OnUIButtonClick(Engine::Format("promotionreward{0}", level - kFirstReportedLevel + 1), false);
    // The flights start where the reward icons are on screen, so those places are read before the
    // page closes.
    FlyRewards();
    Close();
    if (level == kRatingLevel)
        AppManager::AppPop();
}

void OfficerLevelUpPage::FlyRewards() const {
    const auto flights = FlyItemManager::Instance();
    // The icon is empty when the promotion shows no such reward, and then nothing flies.
    if (const auto icon = _rewardList->IconOf(OfficerRewardType::Cash))
        flights->FlyFromScreenPoint(FlyItemType::Cash, icon->ScreenCenter(), kCashFlightSize,
                                    &FlyItemManager::AnnounceCash);
    if (const auto icon = _rewardList->IconOf(OfficerRewardType::Gem))
        flights->FlyFromScreenPoint(FlyItemType::Gem, icon->ScreenCenter(), kGemFlightSize,
                                    &FlyItemManager::AnnounceGems);
}

} // namespace Gaolwick
