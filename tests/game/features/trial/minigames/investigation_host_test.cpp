// The host of the court's investigations in a running game: a scene that cannot be made is passed over, the skip stays
// out of sight where a search has none, and a hearing heard again after a loss keeps the prison's bars away.
#include "../trial_fixture.h"

#include "engine/core/time.h"
#include "game/features/trial/minigames/trial_minigame.h"
#include "game/features/trial/pages/trial_minigame_pages.h"
#include "game/features/trial/trial_messages.h"

namespace Gaolwick {
namespace {

class InvestigationHostTest : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        OpenCourt();
    }

    /// Opens the first main case and chooses the granary's search.
    void SearchTheGranary() {
        OpenDocket();
        game.Tap("btnEnter");
        game.Until("TrialDialogueFlowPanel");
        ChooseRightUntilSearch();
    }
};

TEST_F(InvestigationHostTest, ASceneThatCannotBeMadeIsLoggedAndTheHearingGoesOnInSight) {
    auto& row = const_cast<TrialMiniGameData&>(TableManager::TbTrialMiniGame().GetById(1));
    const std::string address = std::exchange(row.ResPath, "investigations/NoSuchRoom");
    SearchTheGranary();
    game.WaitUntil([] { return !Trials().IsMiniGameProcessing(); }, "the search to be passed over", 20);
    row.ResPath = address;
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("investigations/NoSuchRoom"));
    EXPECT_FALSE(Trials().CurrMiniGame());
    EXPECT_FALSE(game.IsOpen("TrialMiniGamePanel"));

    // The hearing is seen again and its next question answers touches.
    WinHearing();
    EXPECT_TRUE(game.Shows("Justice Is Done"));
}

TEST_F(InvestigationHostTest, WithoutTheSkipItsPointerStaysAwayAfterAClueIsFound) {
    SearchTheGranary();
    game.WaitUntil([] { return Hunt().operator bool(); }, "the granary");
    Hunt()->DisableAdsSkip = true;
    game.WaitUntil([&] { return game.IsOpen("TrialMiniGamePanel"); }, "the panel");
    game.Wait(0.5);
    EXPECT_FALSE(game.Locate("btnSkip"));

    game.TapWorld(Hunt()->Clues().front()->Object().Position());
    game.Until("TrialMiniGameCluePopup");
    game.Tap("btnClueConfirm");
    game.Wait(35);
    EXPECT_TRUE(Hunt()->IsAdsHintCountingPause);
    EXPECT_EQ(Hunt()->AdsHintCounting(), 0);
    EXPECT_FALSE(Hunt()->IsAdsHintShown());
    const auto panel = UIManager::Instance()->GetPage<TrialMiniGamePanel>(UIPageID::TrialMiniGamePanel);
    EXPECT_FALSE(panel->IsPointGuideShown()) << "Nothing points at a button that is not there";
}

// A stopped clock, as while a video plays, holds neither the hints back nor the finger.
TEST_F(InvestigationHostTest, WithTheClockStoppedTheHintsComeInRealSecondsAndCluesAreStillFound) {
    SearchTheGranary();
    game.Until("TrialMiniGamePanel");
    Engine::Time::SetScale(0);
    game.Wait(6);
    EXPECT_TRUE(Hunt()->HintedClue()) << "The clue hint counts real seconds";
    game.Wait(26);
    EXPECT_TRUE(Hunt()->IsAdsHintShown()) << "So does the skip's";
    const auto panel = UIManager::Instance()->GetPage<TrialMiniGamePanel>(UIPageID::TrialMiniGamePanel);
    EXPECT_TRUE(panel->IsPointGuideShown());

    game.TapWorld(Hunt()->Clues().front()->Object().Position());
    game.Until("TrialMiniGameCluePopup");
    game.Tap("btnClueConfirm");
    game.Wait(0.5);
    Engine::Time::SetScale(1);
    EXPECT_EQ(Hunt()->ClueFinded(), 1);
    EXPECT_FALSE(Hunt()->IsAdsHintShown()) << "A found clue sends the pointer away";
}

// A found clue keeps a seal over it for the rest of the search, so that the player sees what is left to find.
TEST_F(InvestigationHostTest, AFoundClueWearsItsSealAndTheOthersNone) {
    SearchTheGranary();
    game.Until("TrialMiniGamePanel");
    const auto& clues = Hunt()->Clues();
    ASSERT_GE(clues.size(), 2u);
    const auto seal = [](const Engine::Ref<MiniGameClueBase>& clue) {
        const Engine::Ref<Engine::SceneObject> found = clue->Object().Find("Look/Found");
        EXPECT_TRUE(found) << clue->Object().Name();
        return found ? found->LocalScale().x : -1.f;
    };
    for (const auto& clue : clues)
        EXPECT_EQ(seal(clue), 0) << "Nothing is found yet";
    game.TapWorld(clues.front()->Object().Position());
    game.Until("TrialMiniGameCluePopup");
    game.Tap("btnClueConfirm");
    game.Wait(3);
    EXPECT_FLOAT_EQ(seal(clues.front()), 1);
    for (std::size_t i = 1; i < clues.size(); ++i)
        EXPECT_EQ(seal(clues[i]), 0) << clues[i]->Object().Name();
}

TEST_F(InvestigationHostTest, TheHintsOfASearchEndWithIt) {
    const auto shown = std::make_shared<int>(0);
    const auto count = Engine::Callback<>::Unowned([shown] { ++*shown; });
    Messages::OnTrialMiniGameShowHint.AddListener(count);
    SearchTheGranary();
    game.Until("TrialMiniGamePanel");
    game.Wait(20);
    SolveInvestigation();
    game.Wait(40);
    EXPECT_EQ(*shown, 0) << "The skip's count stopped when the search ended";
    Messages::OnTrialMiniGameShowHint.RemoveListener(count);
}

TEST_F(InvestigationHostTest, AMainCaseHeardAgainKeepsTheTopBarAwayFromItsSearch) {
    OpenDocket();
    game.Tap("btnEnter");
    game.Until("TrialDialogueFlowPanel");
    ChooseWrong();
    game.Until("TrialResultPopup");
    EXPECT_TRUE(game.IsOpen("MainInfoBarPage")) << "The bar is there for the reward's flight";
    game.Tap("btnTryAgain");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsOpen("MainInfoBarPage"));
    ChooseRightUntilSearch();
    game.Until("TrialMiniGamePanel");
    EXPECT_FALSE(game.IsOpen("MainInfoBarPage"));
}

} // namespace
} // namespace Gaolwick
