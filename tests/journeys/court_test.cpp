// A day at court, heard by touches: the court opens at its hour, a main case is lost once and won, side cases are
// doubled and heard for a video once the day's permissions are spent, the court rises, and by night the underworld's
// court hears its case. The game's objects are only read, apart from the shortcut to a later rank.
#include "game/features/trial/trial_fixture.h"

#include "game/features/trial/trial_config.h"
#include "game/framework/account/account_manager.h"
#include "game/presentation/lighting/day_night_manager.h"

namespace Gaolwick {
namespace {

class CourtJourney : public TrialFixture {
protected:
    static int CasesForRank() { return AccountManager::Instance()->OfficerCase(); }

    /// Taps the button, or watches the video that it offers.
    void Press(std::string_view button) {
        if (button == "adButton")
            WatchVideo(button);
        else
            game.Tap(button);
    }

    /// Opens the docket, enters the first case that it offers, and wins it.
    void HearAndWin(std::string_view enter, std::string_view collect) {
        OpenDocket();
        Press(enter);
        game.Until("TrialDialogueFlowPanel");
        WinHearing();
        Press(collect);
        game.Until("MainPage");
    }
};

TEST_F(CourtJourney, ADayAtCourtFromItsOpeningToTheNightCourt) {
    SetClock(21, 58);
    game.WaitUntil([] { return Trials().TimeState() == TrialTimeState::Rest; }, "the court to rise", 30);
    game.Wait(0.5);
    EXPECT_FALSE(game.Locate("trialEntry")) << "The court does not sit";
    ASSERT_TRUE(Trials().Entry());
    EXPECT_EQ(Trials().Entry()->State(), TrialEntry::TrialEntryState::NotAvaliable);
    OpenCourt();
    game.Until("MainPage");
    ASSERT_TRUE(game.Locate("trialEntry"));
    EXPECT_EQ(Trials().Entry()->State(), TrialEntry::TrialEntryState::Normal) << "The court house's sign floats";

    // The first main case, from the court house: a hasty dismissal, heard again, and won.
    const int cases = CasesForRank();
    TapCourtHouse();
    game.Until("TrialCasePanel");
    game.Wait(0.5);
    game.Tap("btnEnter");
    ChooseWrong();
    game.Until("TrialResultPopup");
    game.Tap("btnTryAgain");
    WinHearing();
    game.Tap("btnGet");
    game.Until("MainPage");
    EXPECT_EQ(CasesForRank(), cases + 1);

    // Side cases, the first doubled for a video, until the free permissions are spent.
    const int cash = Cash();
    HearAndWin("btnEnter", "adButton");
    EXPECT_GT(Cash(), cash);
    while (Trials().FreePermission() > 0)
        HearAndWin("btnEnter", "btnGet");
    EXPECT_EQ(CasesForRank(), cases + 1 + TrialPermissionHandler::MaxFreePermission() - 1);

    // Then a case costs a video, and uses one of the day's permissions for videos.
    const int videos = Trials().AdsPermission();
    HearAndWin("adButton", "btnGet");
    EXPECT_EQ(Trials().AdsPermission(), videos - 1);

    // The court rises, and the next day brings the permissions back.
    SetClock(21, 58);
    game.WaitUntil([] { return Trials().TimeState() == TrialTimeState::Rest; }, "the court to rise", 30);
    game.Wait(0.5);
    EXPECT_FALSE(game.Locate("trialEntry"));
    EXPECT_EQ(Trials().Entry()->State(), TrialEntry::TrialEntryState::NotAvaliable) << "The sign stands still";

    // A shortcut to a later game: a rank and a closed first set open the night's set.
    AccountManager::Instance()->DebugLevelUp(3);
    for (const auto& c : Set(1).CaseList)
        Trials().SetVitalCasePass(1, c.Id);
    SetClock(22, 58);
    game.WaitUntil(
        [] { return Trials().CheckIsInTrialTime(false) && Trials().TimeState() == TrialTimeState::HellTrial; },
        "the night court", 30);
    game.Until("MainPage");
    EXPECT_EQ(Trials().Entry()->State(), TrialEntry::TrialEntryState::Hell) << "The sign takes the night's look";
    game.Tap("trialEntry");
    game.Until("TrialDialogueFlowPanel");
    EXPECT_TRUE(DayNightManager::Current()->HellEnbale());
    ASSERT_TRUE(Trials().Court().ActorAtBar(true));
    EXPECT_TRUE(Trials().Court().ActorAtBar(true)->ActorName()) << "The litigant at the bar is named";
    WinHearing();
    game.Tap("btnGet");
    game.Until("MainPage");
    EXPECT_FALSE(DayNightManager::Current()->HellEnbale());

    AppUtil::ScaleTime(kTopSpeed);
    game.WaitUntil([] { return SimGameTimer::Instance()->GameHour() == 0; }, "midnight", 60);
    game.Wait(1);
    EXPECT_EQ(Trials().FreePermission(), TrialPermissionHandler::MaxFreePermission());
    EXPECT_EQ(Trials().TrialPermissionAds, TrialConfig::Instance().MaxTrialAdsPermissionCount);
}

} // namespace
} // namespace Gaolwick
