// Investigations, by touches: the first main case searches the granary, where the hint points at a clue and, after a
// long wait, at the skip; a side case searches a cell and is skipped for a video; another searches a house, is left
// after one clue for a video, and the hearing goes on. The shortcut is the offer of side cases.
#include "game/features/trial/trial_fixture.h"

#include "game/features/trial/pages/trial_minigame_pages.h"
#include "game/presentation/lighting/day_night_manager.h"

namespace Gaolwick {
namespace {

class InvestigationJourney : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        OpenCourt();
    }

    static Engine::Ref<TrialMiniGameCollectClue> Hunt() {
        return Trials().CurrMiniGame().As<TrialMiniGameCollectClue>();
    }
    static Engine::Ref<TrialMiniGamePanel> Panel() {
        return UIManager::Instance()->GetPage<TrialMiniGamePanel>(UIPageID::TrialMiniGamePanel);
    }

    /// Puts that side case first on the docket, opens it, and chooses the search.
    void SearchInSideCase(int caseId) {
        Trials().ActiveGeneralCaseList.insert(Trials().ActiveGeneralCaseList.begin(), caseId);
        OpenDocket();
        game.Tap("btnEnter#1");
        game.Until("TrialDialogueFlowPanel");
        ChooseRight();
        game.Until("TrialMiniGamePanel");
        ASSERT_TRUE(Hunt());
    }

    void SkipForAVideo() {
        game.Tap("btnSkip");
        game.Until("TrialMiniGameAdsPopup");
        WatchVideo("adButton");
        LeaveInvestigation();
    }

    void WinAndCollect() {
        ChooseRight();
        game.Until("TrialResultPopup");
        EXPECT_TRUE(game.Shows("Justice Is Done"));
        game.Tap("btnGet");
        game.Until("MainPage");
    }
};

TEST_F(InvestigationJourney, TheGranaryIsSearchedWithTheHintsAndTheCaseIsWon) {
    const Engine::Color background = Engine::Camera::Main()->clearColor;
    OpenDocket();
    game.Tap("btnEnter");
    game.Until("TrialDialogueFlowPanel");
    for (int offer = 0; offer < 3; ++offer)
        ChooseRight();
    game.Until("TrialMiniGamePanel");
    ASSERT_TRUE(Hunt());
    EXPECT_EQ(Hunt()->DataID(), 1);
    EXPECT_TRUE(DayNightManager::Current()->LockMiddleDay);
    EXPECT_EQ(Engine::Camera::Main()->cullingMask, TrialMiniGameController::MiniGameCullingMask());
    EXPECT_FALSE(Hunt()->HintedClue());
    EXPECT_NE(Engine::Camera::Main()->clearColor, background) << "The search has a background of its own";

    // Stuck, the player is shown a clue within a few seconds, and the skip after half a minute, whatever the speed.
    AppUtil::ScaleTime(0);
    game.WaitUntil([&] { return Hunt()->HintedClue() && Panel()->IsClueHintShown(); }, "the hint", 8);
    game.WaitUntil([&] { return Panel()->IsPointGuideShown(); }, "the pointer at the skip", 35);
    AppUtil::ScaleTime(1);

    game.TapWorld(Hunt()->HintedClue()->Object().Position());
    game.Until("TrialMiniGameCluePopup");
    EXPECT_FALSE(Panel()->IsPointGuideShown()) << "A clue found hides the pointer at the skip";
    EXPECT_FALSE(Panel()->IsClueHintShown());
    EXPECT_EQ(Hunt()->ClueFinded(), 1);
    game.Tap("btnClueConfirm");
    game.Wait(0.5);

    // A clue already found does not count twice.
    const auto found = std::ranges::find_if(Hunt()->Clues(), [](const auto& c) { return c->TriggerCount() > 0; });
    game.TapWorld((*found)->Object().Position());
    game.Wait(0.5);
    EXPECT_FALSE(game.IsOpen("TrialMiniGameCluePopup"));
    SolveInvestigation();

    EXPECT_FALSE(DayNightManager::Current()->LockMiddleDay);
    EXPECT_NE(Engine::Camera::Main()->cullingMask, TrialMiniGameController::MiniGameCullingMask());
    EXPECT_EQ(Engine::Camera::Main()->clearColor, background) << "The prison gets its own background back";
    game.Until("TrialDialogueFlowPanel");
    WinAndCollect();
    EXPECT_EQ(Trials().CaseSucceed(), 1u);
}

TEST_F(InvestigationJourney, ACellIsSkippedForAVideoAndAHouseIsLeftAfterOneClue) {
    SearchInSideCase(5021);
    EXPECT_EQ(Hunt()->DataID(), 2);
    SkipForAVideo();
    WinAndCollect();

    SearchInSideCase(5022);
    EXPECT_EQ(Hunt()->DataID(), 3);
    game.TapWorld(Hunt()->Clues().back()->Object().Position());
    game.Until("TrialMiniGameCluePopup");
    game.Tap("btnClueConfirm");
    game.Wait(0.5);
    SkipForAVideo();
    EXPECT_FALSE(Trials().CurrMiniGame());
    WinAndCollect();
    EXPECT_EQ(Trials().GeneralCaseSucceed, 2u);
}

} // namespace
} // namespace Gaolwick
