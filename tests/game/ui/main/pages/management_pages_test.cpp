// The rank, promotion, map, statistics and staff pages, played by touches.
#include "engine/ui/inspect.h"
#include "game/config/table_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/inmates/prisoners_fixture.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/root/cheats.h"
#include "game/ui/main/pages/level_switch/level_switch_window.h"
#include "game/ui/main/pages/officer/officer_page.h"
#include "game/ui/main/pages/officer/officer_reward_cell_view.h"
#include "game/ui/main/pages/statistics/prison_figures.h"

namespace Gaolwick {
namespace {

// Opens a page and looks its parts up by name. The lookups search the page that was opened last
// through Open, so a page that a tap brings up is not searched.
class ManagementPages : public PrisonersFixture {
protected:
    void SetUp() override {
        PrisonersFixture::SetUp();
        // Runs the game at normal speed, so that the waits below match the pages' fades and
        // timers.
        AppUtil::ScaleTime(1);
    }

    void Open(UIPageID id) {
        _page = UIManager::Instance()->OpenPage(id);
        game.Until(Engine::EnumName(id));
    }

    /// Taps, and lets whatever that starts fade in or out.
    void Tap(std::string_view name) {
        game.Tap(name);
        game.Wait(0.4);
    }

    /// An object of the page that was opened last, or of one of its parts.
    Engine::SceneObject& Part(std::string_view name, std::string_view within = {}) const {
        // With a part given, that part is looked up on the page first and the search goes on
        // inside it, which tells apart equal names such as the valueText of several panels. The
        // result is dereferenced, so the name has to exist.
        return *(within.empty() ? _page->Object() : Part(within)).FindDescendant(name);
    }
    bool IsShown(std::string_view name, std::string_view within = {}) const {
        // Asks for the whole chain of parents, so an active object in a hidden panel counts as not
        // shown.
        return Part(name, within).IsActiveInHierarchy();
    }
    std::string TextOf(std::string_view name, std::string_view within = {}) const {
        return Part(name, within).GetComponent<Engine::Text>()->GetText();
    }

    static AccountManager& Account() { return *AccountManager::Instance(); }
    static const PrisonOfficerLevelInfo& Officer(int level) {
        return TableManager::TbPrisonOfficerLevel().GetById(level);
    }
    static std::string SecondPrisonName() { return Loc::GetText(TableManager::TbPrisonLevel().GetById(2).Name); }

    // Adds the full requirement of the current rank on top of what is there, so it works from any
    // starting amount.
    static void EarnPromotion() {
        Account().AddExp(Account().CurrentLevelInfo().Exp);
        Account().AddOfficerPrisonerMoralize(Account().CurrentLevelInfo().PrisonerNeeded);
    }

    static void SetCash(int cash) {
        Account().SetCurrLevelCash(cash);
        // Announces the balance as well, so that a page that is already open adjusts its buttons.
        Messages::OnCashUpdate.Broadcast(cash);
    }

    Engine::Ref<UIPage> _page;
};

TEST(ManagementFigures, AreWrittenAsThePagesShowThem) {
    EXPECT_EQ(RankBarFill(0, 1), 1) << "A single rank must not divide by zero";
    // The first rank stands at the empty end and the last at the full one: index 1 of 5 is one of
    // four steps, 0.25.
    EXPECT_EQ(RankBarFill(1, 5), 0.25f);

    const PrisonOfficerLevelInfo level{.GeneralcaseRewardExp = 1.5f, .CashIncomeIncrease = 0.15f};
    // The two rewards are stored differently: the cash increase is the bare share, 0.15 for +15,
    // while the trial experience is a factor, 1.5 for +50.
    EXPECT_EQ(OfficerRewardValue(level, OfficerRewardType::CashIncrease, -1), "+15");
    EXPECT_EQ(OfficerRewardValue(level, OfficerRewardType::TrialExpIncrease, -1), "+50");
    EXPECT_EQ(OfficerRewardValue(level, OfficerRewardType::UnlockMap, -1), "");

    EXPECT_EQ(PrisonFigures::GainText(0), "+0");
    EXPECT_EQ(PrisonFigures::GainText(-7), "-7");
    // The share is 3.125 percent, cut to two decimals, whereas a whole number such as 0 is written
    // without any.
    EXPECT_EQ(PrisonFigures::PercentText(1 / 32.0f), "3.12%");
    EXPECT_EQ(PrisonFigures::PercentText(0), "0%");
    // With nothing to build the progress counts as complete, which also avoids a division by zero.
    EXPECT_EQ(PrisonFigures::PercentText(PrisonFigures::BuildProgress({})), "100%");
}

TEST_F(ManagementPages, APromotionIsOfferedWhenEarnedAndPaidOnce) {
    Open(UIPageID::OfficerPage);
    // The same button is asked before and after the promotion is earned, so the open page has to
    // enable it by itself.
    const auto button = Part("levelUpButton").GetComponent<Engine::Button>();
    EXPECT_FALSE(button->Interactable());
    EarnPromotion();
    ASSERT_TRUE(button->Interactable());

    const int cash = Cash();
    const int gems = Account().Gem();
    std::vector<int> announcedGems;
    // The listener writes to a local list by reference and is registered under the page, so it has
    // to be removed before the test returns.
    Messages::OnGemUpdate.AddListener(_page, [&](int balance) { announcedGems.push_back(balance); });
    Tap("levelUpButton");
    game.Until("OfficerLevelUpPage");
    EXPECT_EQ(TextOf("titleText", "TitleRibbon"), Loc::GetText(Officer(2).Name));
    // Drops what was announced before the reward is collected, so that the list below holds the
    // payment alone.
    announcedGems.clear();

    Tap("getButton");
    game.WaitUntil([&] { return !announcedGems.empty(); }, "the gems to land", 10);
    // Exactly one entry with the full sum: a second payment, or one announced in parts, would
    // lengthen the list.
    EXPECT_THAT(announcedGems, testing::ElementsAre(gems + Officer(2).Gem));
    EXPECT_EQ(Cash(), cash + Officer(2).Cash);
    EXPECT_TRUE(game.IsOpen("OfficerPage"));
    EXPECT_FALSE(game.IsOpen("OfficerLevelUpPage"));
    Messages::OnGemUpdate.RemoveListeners(_page.Get());
}

TEST_F(ManagementPages, OtherLevelsCanBeBrowsedUpToBothEnds) {
    Account().LevelSet(2);
    Account().AddExp(1);
    Open(UIPageID::OfficerPage);
    Tap("leftButton");
    // From rank 2 the first tap leads to rank 1 and the second has nowhere to go, so the page must
    // stay there.
    Tap("leftButton");
    // A rank already passed shows its requirement as met in full, not the warden's present
    // experience, which is only 1 here.
    EXPECT_EQ(TextOf("valueText", "conditionList"), PrisonFigures::OutOfText(Officer(1).Exp, Officer(1).Exp));
    EXPECT_FALSE(IsShown("levelUpButton"));

    Tap("backButton");
    EXPECT_TRUE(IsShown("levelUpButton"));
    EXPECT_FALSE(IsShown("greyMask"));
    Tap("rightButton");
    // A rank still to come shows the real experience against its own requirement, under the grey
    // mask.
    EXPECT_EQ(TextOf("valueText", "conditionList"), PrisonFigures::OutOfText(Account().OfficerExp(), Officer(3).Exp));
    EXPECT_TRUE(IsShown("greyMask"));

    // Each level's conditions and rewards fit their cards, however many the level asks for.
    const int levels = TableManager::TbPrisonOfficerLevel().Count();
    // Starts from rank 3, so there are more taps than ranks left. The surplus ones check that the
    // page stops at the last.
    for (int step = 0; step < levels; ++step) {
        game.Tap("rightButton");
        for (const Engine::Inspect::SeenText& text : Engine::Inspect::OverflowingTexts())
            ADD_FAILURE() << "\"" << text.text << "\" overflows on the page of " << TextOf("titleText", "TitleRibbon");
    }
    EXPECT_EQ(TextOf("titleText", "TitleRibbon"), Loc::GetText(Officer(levels).Name));
    EXPECT_TRUE(IsShown("summit"));
}

TEST_F(ManagementPages, OneRewardAtATimeExplainsItselfAndAMapNamesThePrisonThatItOpens) {
    // One rank below the one that opens the second prison, so the map is among the rewards of the
    // next promotion.
    Account().LevelSet(TableManager::TbPrisonLevel().GetById(2).PlayerLevel - 1);
    Open(UIPageID::OfficerPage);
    Tap("Reward1/mainButton");
    EXPECT_TRUE(game.Shows(SecondPrisonName()));
    Tap("Reward2/mainButton");
    EXPECT_FALSE(game.Shows(SecondPrisonName()));
    const auto bubble = Part("infoCanvasGroup", "Reward2").GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(bubble->Alpha(), 1);
    // Along with the 0.4 seconds in the tap this outlasts the bubble, which has to fade without
    // another touch.
    game.Wait(2.4);
    EXPECT_EQ(bubble->Alpha(), 0);
}

TEST_F(ManagementPages, TheMapLeadsToTheSecondPrisonAndBackOnceTheRankAllows) {
    // Looks the lock up anew at each call, because the page is opened again in between. A lock
    // that is absent counts as open.
    const auto isSecondLocked = [this] {
        const Engine::Ref<Engine::SceneObject> lock =
            _page.As<LevelSwitchWindow>()->GetLevel2EnterBtn()->Object().Parent()->Find("Picture/lockPanel");
        return lock && lock->IsActiveInHierarchy();
    };
    Open(UIPageID::LevelSwitchPage);
    EXPECT_TRUE(isSecondLocked());
    // A refused journey shows a tip and changes nothing: the first prison is still the current one
    // afterwards.
    Tap("btnGo");
    EXPECT_EQ(Part("tip").GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    game.Wait(2.4);
    EXPECT_EQ(Part("tip").GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Level().Id, 1);

    Account().LevelSet(TableManager::TbPrisonLevel().GetById(2).PlayerLevel);
    Open(UIPageID::LevelSwitchPage);
    const auto window = _page.As<LevelSwitchWindow>();
    window->SetScrollerToLevel2Pos();
    // One frame lets the scrolled content take its place, as the tap below aims at the button's
    // position on the screen.
    game.Frame();
    EXPECT_TRUE(game.Shows(Loc::GetText("ui_new")));
    EXPECT_FALSE(isSecondLocked()) << "A prison that is open to the warden shows no lock before he first enters it";
    EXPECT_TRUE(game.Shows(Loc::GetText("level_future_name")));
    game.TapAt(window->GetLevel2EnterBtn()->Rectangle().ScreenCenter());
    game.WaitUntil([] { return GameLevelManager::Instance()->CurrLevelID() == 2; }, "the second prison", 20);
    // The level's number changes before the prison can be played, so the page is opened only after
    // this second wait.
    game.UntilInPrison();

    Open(UIPageID::LevelSwitchPage);
    EXPECT_TRUE(game.Shows(Loc::GetText("ui_goto")));
    game.Tap("btnGo");
    game.WaitUntil([] { return GameLevelManager::Instance()->CurrLevelID() == 1; }, "the first prison", 20);
}

TEST_F(ManagementPages, TheLedgerCountsOnlyTheAdmittedAndLeadsToTheirCell) {
    // One prisoner completes his entry and another merely arrives, so the occupancy must read 1
    // out of all beds and the subsidy must be that for a single head.
    Manager().OnEnterPrisonComplete(Admit());
    Arrive();
    Open(UIPageID::StatisticsPage);
    const std::string occupancy = PrisonFigures::OutOfText(1, Manager().TotalBedCount());
    EXPECT_EQ(TextOf("prisonerCountText", "Summary"), occupancy);
    EXPECT_EQ(TextOf("prisonerSubsidyText"), PrisonFigures::GainText(Level().BasicSubsidyPerpeople));
    EXPECT_EQ(TextOf("fixedSubsidyText"), PrisonFigures::GainText(Level().FixedSubsidyPerhour));

    // Taps without the usual wait, so that the back button is touched while the panel is still
    // fading in. That touch must not close it.
    game.Tap("prisonerDetailButton");
    Tap("backButton");
    ASSERT_TRUE(IsShown("prisonerDetailPanel")) << "It was still fading in";
    EXPECT_EQ(TextOf("valueText", "prisonerDetailPanel"), occupancy);
    EXPECT_EQ(TextOf("cashText"), TextOf("buildingSubsidyText"));

    // The first press opens the cells' panel within the page; the second leaves the page for the
    // cell's upgrade.
    Tap("viewButton");
    EXPECT_EQ(TextOf("valueText", "CellDetailPanel"), occupancy);
    Tap("viewButton");
    EXPECT_FALSE(game.IsOpen("StatisticsPage"));
    EXPECT_TRUE(game.IsOpen("ItemUpgradePage"));

    // Opening the page again must start at the summary, not at the panel where it was left.
    Open(UIPageID::StatisticsPage);
    EXPECT_FALSE(IsShown("prisonerDetailPanel"));
}

TEST_F(ManagementPages, TheBuildPanelShowsEachRoomsProgressAndATouchOutsideClosesIt) {
    Cheats::BuildEverything();
    Open(UIPageID::StatisticsPage);
    Tap("buildDetailButton");
    EXPECT_EQ(TextOf("valueText", "buildDetailPanel"), "100%");
    EXPECT_EQ(Part("progressBar", "buildDetailPanel").GetComponent<Engine::Image>()->FillAmount(), 1);
    // This point lies outside the panel. The touch closes the panel but must leave the page behind
    // it open.
    game.TapAt({360, 40});
    game.Wait(0.4);
    EXPECT_FALSE(IsShown("buildDetailPanel"));
    EXPECT_TRUE(game.IsOpen("StatisticsPage"));
}

TEST_F(ManagementPages, EachKindOfStaffIsHiredToTheFullAndDismissed) {
    Cheats::BuildEverything();
    Open(UIPageID::OccupationPanel);
    const std::pair<PrisonOfficialType, std::string> panels[] = {{PrisonOfficialType::Jailer, "jailerSubPanel"},
                                                                 {PrisonOfficialType::Factotum, "factotumSubPanel"},
                                                                 {PrisonOfficialType::Cook, "cookSubPanel"},
                                                                 {PrisonOfficialType::Doctor, "doctorSubPanel"}};
    for (const auto& [kind, panel] : panels) {
        SCOPED_TRACE(panel);
        const StaffService& staff = *StaffService::Of(kind);
        const PrisonOfficialInfo& terms = staff.OfficialData();
        for (int count = staff.LiveCount(); count < terms.MaxNumber; ++count) {
            // One coin short shows the disabled button and the exact price the real one. The cash
            // is set again in each round, since a hire spends it.
            SetCash(terms.Price - 1);
            EXPECT_TRUE(IsShown("transHireDisable", panel) && !IsShown("btnHire", panel));
            SetCash(terms.Price);
            game.Tap(panel + "/btnHire");
        }
        EXPECT_TRUE(IsShown("transHireFull", panel) && !IsShown("transHireDisable", panel));
        EXPECT_EQ(TextOf("textTotalSalary", panel), std::to_string(-terms.HourlyWage * terms.MaxNumber));

        // The last jailer cannot be dismissed, while the other kinds go down to none.
        const int fewest = kind == PrisonOfficialType::Jailer ? 1 : 0;
        for (int count = terms.MaxNumber; count > fewest; --count)
            game.Tap(panel + "/btnFire");
        EXPECT_EQ(TextOf("textPeopleNumber", panel), Engine::Format("{0} / {1}", fewest, terms.MaxNumber));
        EXPECT_FALSE(IsShown("btnFire", panel));
        EXPECT_TRUE(IsShown("imgOutline", panel));
    }
    const int jailerWage = StaffService::Of(PrisonOfficialType::Jailer)->OfficialData().HourlyWage;
    // After the loop one jailer is the whole staff, so the bill equals his wage. The angle
    // brackets tie the match to a complete number between markup tags, so 5 cannot be found within
    // 50.
    EXPECT_THAT(TextOf("textTotalSalary", "Bill"), testing::HasSubstr(Engine::Format(">{0}<", -jailerWage)));
}

TEST_F(ManagementPages, WithoutAClinicADoctorIsNeitherHiredNorMissed) {
    // Far more than needed, so that a refusal cannot come from the price. Nothing has been built,
    // hence there is no clinic.
    SetCash(100'000);
    Open(UIPageID::OccupationPanel);
    Tap("doctorSubPanel/btnHire");
    EXPECT_TRUE(game.Shows(Loc::GetText("staff_needs_clinic")));
    EXPECT_EQ(Cash(), 100'000);
    // The outline marks a kind of staff that is lacking, but without a clinic no doctor is called
    // for.
    EXPECT_FALSE(IsShown("imgOutline", "doctorSubPanel"));
    Tap("infoButton");
    EXPECT_TRUE(game.IsOpen("TipsPage"));
}

} // namespace
} // namespace Gaolwick
