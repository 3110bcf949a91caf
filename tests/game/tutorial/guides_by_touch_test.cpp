// The guides as a player meets them by touch: the court's sign, and an incident that he cannot answer meanwhile.
#include "engine/render/camera.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/trial/pages/trial_entry.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/tutorial/guide_fixture.h"
#include "game/tutorial/tutorial_canvas.h"
#include "game/tutorial/tutorial_dialog.h"

namespace Gaolwick {
namespace {

// The guide's finger shows the court's sign over the house: a tap on the sign, where the finger points, opens the
// court, as the sign does once the guide is done.
TEST_F(UnguidedGame, TheCourtsGuideOpensTheCourtFromItsSign) {
    ResumeAtNightBeforeTheCourtsGuide();
    SimGameTimer::Instance()->SetGameTime(6, 58);
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::Trial); }, "the court's guide", 60);
    const Engine::Ref<TrialEntry> entry = TrialManager::Instance()->Entry();
    ASSERT_TRUE(entry);
    const auto isAskingForTheHouse = [&] {
        const auto input = TutorialInputManager::Instance();
        return entry->CanInteract() && input && input->Object().IsActiveInHierarchy() &&
               !TutorialDialogManager::Instance()->IsOpen();
    };
    for (int frames = 0; !isAskingForTheHouse(); ++frames) {
        ASSERT_LT(frames, 20'000) << "The guide never asked for the court house";
        if (game.GuideTouch())
            game.FollowGuides(1);
        else
            game.Frame();
    }
    game.Wait(1);
    const Engine::Ref<Engine::SceneObject> sign = entry->Object().FindDescendant("Sign");
    ASSERT_TRUE(sign);
    game.TapAt(Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(sign->Position())));
    game.Wait(1);
    EXPECT_TRUE(UIManager::Instance()->IsPageOpen(UIPageID::TrialCasePanel)) << "The sign opened the court";
}

// An incident cannot be answered while a guide keeps the screen, even one under which the prison runs on, as the
// release guide does at its end: its bell waits.
TEST_F(UnguidedGame, AnIncidentsBellWaitsWhileAnyGuideHoldsThePlayer) {
    ResumeAtNightBeforeTheCourtsGuide();
    PrisonEventManager& events = *PrisonEventManager::Instance();
    events.StartEventDebug();
    ASSERT_TRUE(events.IsEventShowed());
    Tutorial().StartGuide(GuideId::ReleasePrisoner, GuideStep::ReleasePrisoner);
    Tutorial().BlockGameRaycaster(true);
    const float timeLeft = events.EventTimeLeft();
    game.Wait(5);
    EXPECT_EQ(events.EventTimeLeft(), timeLeft) << "The bell ran on under the guide";
    Tutorial().BlockGameRaycaster(false);
    game.Wait(5);
    EXPECT_LT(events.EventTimeLeft(), timeLeft) << "and runs once the guide leaves the screen to the player";
    Tutorial().EndGuide();
}

} // namespace
} // namespace Gaolwick
