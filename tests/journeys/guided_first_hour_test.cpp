// A new player's first hour with the guides on, played by touches alone: the comic, the opening, and every guide that
// the first days bring, each followed to its end, with the player never stuck behind one; the court's guide leaves the
// search of its case to him.
#include "dev/player/player.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/game_test.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {
namespace {

class GuidedFirstHourLongRun : public GameTest {
protected:
    GuidedFirstHourLongRun() : GameTest({.tutorial = true}) {}
};

TEST_F(GuidedFirstHourLongRun, EveryGuideThatComesIsFollowedToItsEnd) {
    ASSERT_TRUE(TutorialManager::IsGuideRunning(GuideId::Comic)) << "A new game opens with the comic";
    Dev::Player player(game);
    player.Play(60);

    EXPECT_FALSE(TutorialManager::IsGuideRunning()) << "No guide is left half done";
    for (const GuideId guide :
         {GuideId::Comic, GuideId::Simulation, GuideId::PrisonEvent, GuideId::Task, GuideId::ReleasePrisoner,
          GuideId::OfficerLevelUp, GuideId::WoodAndWater, GuideId::Trial})
        EXPECT_TRUE(TutorialManager::Instance()->CompletedGuides().contains(guide)) << Engine::EnumName(guide);
    int day = -1;
    EXPECT_TRUE(TutorialManager::TryGetGuideCompleteDay(GuideId::PrisonEvent, day));
    EXPECT_EQ(day, 0) << "The first incident comes at five on the first afternoon";
    EXPECT_TRUE(TutorialManager::TryGetGuideCompleteDay(GuideId::Trial, day));
    EXPECT_EQ(day, 1) << "and the first hearing on the next morning, when the court opens";
    EXPECT_GT(TrialManager::Instance()->VitalCaseSucceed, 0U) << "The guide's case was won";
    EXPECT_TRUE(RoomInstanceManager::Current()->GetRoomInstance(210502)->IsUnlocked()) << "The opening built a cell";
    EXPECT_GT(player.Notes().quests, 3) << "and the quests led on from there";
    EXPECT_GT(AccountManager::Instance()->OfficerLevel(), 1);
}

} // namespace
} // namespace Gaolwick
