// The investigations that have ways of their own, by touches, each from the side case that turns on it: the bags of a
// storeroom shoved aside before what lies under them can be found.
#include "game/features/trial/trial_fixture.h"

#include "game/features/trial/minigames/case_games.h"
#include "game/features/trial/minigames/mirrors.h"
#include "game/features/trial/pages/trial_minigame_limao_page.h"
#include "game/features/trial/pages/trial_minigame_pages.h"

namespace Gaolwick {
namespace {

class CaseInvestigationJourney : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        OpenCourt();
    }

    template <class T>
    static Engine::Ref<T> InScene() {
        return Hunt()->Object().GetComponentInChildren<T>(Engine::Search::IncludeInactive);
    }

    /// Searches in that side case, and lets the scene settle.
    void Search(int caseId) {
        SearchInSideCase(caseId);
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

    Engine::Vec2 OnScreen(Engine::Vec3 point) const {
        return Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(point));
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

// Each swing shakes out the next clue, while the stick is in the air the button does nothing, and after the third it is
// spent; the stick swings whatever the speed of the game.
TEST_F(CaseInvestigationJourney, TheRobeIsBeatenThreeTimesAndEachSwingShakesOutAClue) {
    Search(5024);
    const auto robe = InScene<HitClothController>();
    ASSERT_TRUE(robe);
    EXPECT_EQ(Hunt()->DataID(), 5);
    const auto page = UIManager::Instance()->GetPage<TrialMiniGameLiMaoPage>(UIPageID::TrialMiniGameLiMao);
    ASSERT_TRUE(page);
    for (const std::string_view label : {"First Swing", "Second Swing", "Third Swing"}) {
        EXPECT_EQ(page->TextHit()->GetText(), label);
        AppUtil::ScaleTime(label == "Second Swing" ? 0 : 1);
        game.Tap("BtnHit");
        EXPECT_TRUE(robe->IsCinematicPlaying());
        EXPECT_FALSE(page->BtnHit()->Interactable());
        game.Wait(0.2);
        if (const auto button = game.Locate("BtnHit"))
            game.TapAt(*button);
        ReadClue();
        AppUtil::ScaleTime(1);
    }
    EXPECT_EQ(robe->HitCount(), HitClothController::kHits);
    EXPECT_EQ(Hunt()->ClueFinded(), 3) << "A press while the stick was up swung nothing";
    EXPECT_EQ(page->TextHit()->GetText(), "Third Swing");
    EXPECT_FALSE(page->BtnHit()->Interactable());
    Win();
    EXPECT_FALSE(game.IsOpen("TrialMiniGameLiMao")) << "The button goes with the robe";
}

// A drag anywhere moves the mirror; once woken, what stays under its middle for a second is found, at any speed.
TEST_F(CaseInvestigationJourney, TheInnIsSeenThroughTheMirrorDraggedOverIt) {
    Search(5025);
    const auto mirror = InScene<AncientMirrorController>();
    ASSERT_TRUE(mirror);
    EXPECT_EQ(Hunt()->DataID(), 6);
    const auto look = [&](const MiniGameClueBase& clue) {
        const auto collider = clue.GetComponent<Engine::BoxCollider>();
        const Engine::Vec2 from = OnScreen(mirror->Object().Position());
        game.Drag(from, OnScreen(collider->WorldBounds().Center()), 0.5);
    };

    // Asleep, it moves but does not look.
    look(*Hunt()->Clues().front());
    game.Wait(1.5);
    EXPECT_FALSE(game.IsOpen("TrialMiniGameCluePopup"));
    game.TapWorld(mirror->Object().Position());
    EXPECT_TRUE(mirror->IsMirrorActive());

    for (const auto& clue : Hunt()->Clues()) {
        AppUtil::ScaleTime(clue == Hunt()->Clues().back() ? 0 : 1);
        look(*clue);
        game.Wait(0.6);
        EXPECT_FALSE(game.IsOpen("TrialMiniGameCluePopup")) << "Not yet a second";
        ReadClue();
        EXPECT_GT(clue->TriggerCount(), 0);
    }
    AppUtil::ScaleTime(1);
    Win();
}

// Let go short of the half turn, the mirror and its heart spring back; within a few degrees of it, the souls change
// places and the clue shows.
TEST_F(CaseInvestigationJourney, TheMirrorOfSoulsIsTurnedUntilItsHeartHasMadeItsHalfTurn) {
    Search(5026);
    const auto mirror = InScene<RotateMirrorController>();
    ASSERT_TRUE(mirror);
    EXPECT_EQ(Hunt()->DataID(), 7);
    const Engine::Vec2 middle = OnScreen(mirror->Object().Position());
    const Engine::Vec2 rim = OnScreen(mirror->Object().Position() + mirror->Object().Right() * 0.7f);

    const Engine::Vec3 up = mirror->Object().Up();
    game.Turn(middle, rim, 176, 1);
    EXPECT_FALSE(mirror->RotateCenter()->CheckIsSoulSwapDone());
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen("TrialMiniGameCluePopup"));
    EXPECT_NEAR(glm::dot(mirror->Object().Up(), up), 1, 1e-3) << "It sprang back";

    AppUtil::ScaleTime(0);
    game.Turn(middle, rim, 178, 1);
    ReadClue();
    AppUtil::ScaleTime(1);
    EXPECT_GT(mirror->ClueNeedTrigger()->TriggerCount(), 0);
    EXPECT_FALSE(mirror->IsInteractable()) << "The swap is for good";
    Win();
}

} // namespace
} // namespace Gaolwick
