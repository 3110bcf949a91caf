// Investigations, by touches: the first main case searches the granary, where the hint points at a clue and, after a
// long wait, at the skip; a side case searches a cell and is skipped for a video; another searches a house, is left
// after one clue for a video, and the hearing goes on. A later main case has the merchant's warehouse looked round by
// dragging, where a strongbox behind cloth, tallies under a mark and a cushion show their clues each in their own way.
// The shortcuts are the offer of side cases, and the console's completion of the main cases before.
#include "game/features/trial/trial_fixture.h"

#include "game/features/trial/minigames/clue_reveals.h"
#include "game/features/trial/minigames/free_look_camera.h"
#include "game/features/trial/minigames/tap_props.h"
#include "game/features/trial/pages/trial_minigame_pages.h"
#include "game/framework/account/account_manager.h"
#include "game/presentation/lighting/day_night_manager.h"

namespace Gaolwick {
namespace {

class InvestigationJourney : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        OpenCourt();
    }

    static Engine::Ref<TrialMiniGamePanel> Panel() {
        return UIManager::Instance()->GetPage<TrialMiniGamePanel>(UIPageID::TrialMiniGamePanel);
    }

    void SkipForAVideo() {
        game.Tap("btnSkip");
        game.Until("TrialMiniGameAdsPopup");
        WatchVideo("adButton");
        LeaveInvestigation();
    }

    template <class T>
    static Engine::Ref<T> Part(std::string_view name) {
        const auto object = Hunt()->Object().FindDescendant(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Taps that thing of the search and waits for its clue's pop-up, which it does not show at once.
    void Reveal(std::string_view name, double revealSeconds) {
        const auto clue = Part<MiniGameClueBase>(name);
        ASSERT_TRUE(clue) << name;
        game.TapWorld(clue->Object().Position());
        game.Wait(revealSeconds * 0.5);
        EXPECT_TRUE(clue->IsRevealing()) << name;
        EXPECT_FALSE(game.IsOpen("TrialMiniGameCluePopup")) << name;
        game.Until("TrialMiniGameCluePopup");
        EXPECT_EQ(clue->TriggerCount(), 1) << name;
        game.Tap("btnClueConfirm");
        game.Wait(0.3);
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

TEST_F(InvestigationJourney, TheWarehouseIsLookedRoundAndEachClueShowsItselfInItsOwnWay) {
    AccountManager::Instance()->DebugLevelUp(4);
    for (int earlier = 0; earlier < 8; ++earlier)
        Trials().DebugCompleteCurrVitalCase();
    ASSERT_EQ(Trials().GetCaseProgressInCaseSet(3).CaseData->Id, 3003);
    OpenDocket();
    game.Tap("btnEnter");
    game.Until("TrialDialogueFlowPanel");
    ChooseRightUntilSearch();
    game.Until("TrialMiniGamePanel");
    ASSERT_TRUE(Hunt());
    EXPECT_EQ(Hunt()->DataID(), 20);

    // The strongbox stands behind bolts of cloth: the first tap pushes them aside, the next opens its lid.
    const auto cloth = Part<TapObjSingleAction>("Cloth");
    game.TapWorld(Part<MiniGameClueBase>("Clue_strongbox")->Object().Position());
    game.Wait(0.8);
    EXPECT_EQ(cloth->TapCount(), 1);
    EXPECT_FALSE(cloth->Interactable());
    EXPECT_EQ(Part<MiniGameClueBase>("Clue_strongbox")->TriggerCount(), 0);
    Reveal("Clue_strongbox", 0.9);

    // The abacus's beads slide, one row a tap, and tell nothing.
    const auto abacus = Part<TapObjSequenceAction>("Abacus");
    for (int tap = 0; tap < 2; ++tap) {
        game.TapWorld(abacus->Object().Position());
        game.Wait(0.4);
    }
    EXPECT_EQ(abacus->CurrIndex(), 2);
    EXPECT_FALSE(game.IsOpen("TrialMiniGameCluePopup"));

    // A drag across the room turns it and tilts it, and the clues left are found from there.
    const auto look = Hunt()->GetComponent<MiniGameCamControllerFreeLook>();
    ASSERT_TRUE(look);
    const Engine::Vec2 middle = game.Host().screenSize * 0.5f;
    game.Drag(middle, middle + Engine::Vec2{260, 60}, 0.6);
    EXPECT_GT(std::abs(look->XAxis()), 1);
    EXPECT_LT(look->YAxis(), 0.5f);
    EXPECT_FALSE(game.IsOpen("TrialMiniGameCluePopup")) << "A drag is no tap";

    Reveal("Clue_tallies", 0.35);
    EXPECT_TRUE(Part<TrialClueMark>("Mark")->IsShown()) << "The mark stays over the tallies";
    Reveal("Clue_cushion", 0.6);
    EXPECT_EQ(Hunt()->ClueFinded(), 3);
    LeaveInvestigation();

    // What was found settles the question: the cushion is cut open, and the merchant sent down.
    WinHearing();
    EXPECT_TRUE(game.Shows("Justice Is Done"));
    game.Tap("btnGet");
    game.Until("MainPage");
    EXPECT_EQ(Trials().GetCaseProgressInCaseSet(3).CaseState, TrialCaseState::CaseClose);
}

} // namespace
} // namespace Gaolwick
