// The investigations that have ways of their own, by touches, each from the side case that turns on it: the bags of a
// storeroom shoved aside before what lies under them can be found.
#include "game/features/trial/trial_fixture.h"

#include "game/features/trial/minigames/case_games.h"
#include "game/features/trial/pages/trial_minigame_pages.h"

namespace Gaolwick {
namespace {

class CaseInvestigationJourney : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        OpenCourt();
    }

    static Engine::Ref<TrialMiniGameCollectClue> Hunt() {
        return Trials().CurrMiniGame().As<TrialMiniGameCollectClue>();
    }
    template <class T>
    static Engine::Ref<T> InScene() {
        return Hunt()->Object().GetComponentInChildren<T>(Engine::Search::IncludeInactive);
    }

    /// Puts that side case first on the docket, opens it, and takes the option that searches, which is the right one.
    void Search(int caseId) {
        Trials().ActiveGeneralCaseList.insert(Trials().ActiveGeneralCaseList.begin(), caseId);
        OpenDocket();
        game.Tap("btnEnter#1");
        game.Until("TrialDialogueFlowPanel");
        ChooseRight();
        game.Until("TrialMiniGamePanel");
        ASSERT_TRUE(Hunt());
        game.Wait(0.5);
    }

    /// Taps the clue, reads it and closes it.
    void Find(const MiniGameClueBase& clue) {
        game.TapWorld(clue.Object().Position());
        ReadClue();
    }
    void ReadClue() {
        game.Until("TrialMiniGameCluePopup");
        game.Tap("btnClueConfirm");
        game.Wait(0.5);
    }

    void Win() {
        LeaveInvestigation();
        game.Until("TrialDialogueFlowPanel");
        ChooseRight();
        game.Until("TrialResultPopup");
        EXPECT_TRUE(game.Shows("Justice Is Done"));
        game.Tap("btnGet");
        game.Until("MainPage");
    }
};

// Each bag is tapped once, the last of them too, and that is enough to carry the heap off.
TEST_F(CaseInvestigationJourney, TheStoreroomsBagsAreShovedAsideAndWhatTheyHidIsFound) {
    Search(5023);
    const auto heap = InScene<CaseGameItem_RiceBag>();
    ASSERT_TRUE(heap);
    EXPECT_EQ(Hunt()->DataID(), 4);
    const auto& clues = Hunt()->Clues();
    ASSERT_EQ(clues.size(), 3u);

    // Under the heap a clue cannot be reached: the tap falls on a bag.
    game.TapWorld(clues.front()->Object().Position());
    game.Wait(0.5);
    EXPECT_FALSE(game.IsOpen("TrialMiniGameCluePopup"));
    const auto& bags = heap->Bags();
    const auto tapped = std::ranges::count_if(bags, [](const auto& bag) { return bag->TapCount() > 0; });
    EXPECT_EQ(tapped, 1) << "The tap fell on a bag";

    AppUtil::ScaleTime(0);
    for (const auto& bag : bags) {
        if (bag->TapCount() > 0)
            continue;
        game.TapWorld(bag->Object().Position() + Engine::Vec3{0, 0.5f, 0});
        game.Wait(0.4);
    }
    game.WaitUntil([&] { return !heap->Object().IsActiveSelf(); }, "the heap to be carried off", 3);
    AppUtil::ScaleTime(1);
    for (const auto& bag : bags)
        EXPECT_EQ(bag->TapCount(), 1) << "One tap a bag is enough";

    for (const auto& clue : clues)
        Find(*clue);
    Win();
    EXPECT_EQ(Trials().GeneralCaseSucceed, 1u);
}

} // namespace
} // namespace Gaolwick
