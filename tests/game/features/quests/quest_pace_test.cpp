#include "game/game_test.h"
#include "quest_player.h"

#include "game/framework/app_util.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"

namespace Gaolwick {
namespace {

using QuestPaceLongRun = GameTest;

// A player who only follows the quests, releases his prisoners and takes his promotions.
TEST_F(QuestPaceLongRun, TheFirstChainLeadsToTheSecondPrisonInOneToTwoHours) {
    constexpr float kSpeed = 8;
    constexpr double kStepSeconds = 4;
    constexpr double kShortestMinutes = 50; // He never hesitates, as a person would.
    constexpr double kLongestMinutes = 120;
    AppUtil::ScaleTime(kSpeed);
    QuestManager& quests = *QuestManager::Instance();

    double minutes = 0;
    for (; minutes < kLongestMinutes && !quests.GetQuestRecordData().IsGroupRewardGained;
         minutes += kStepSeconds / 60) {
        QuestPlayer::Buy(*quests.CurrentQuest());
        // Building takes real time, which the speed-up does not touch.
        for (const auto& room : RoomInstanceManager::Current()->RoomInstanceList())
            if (room->State() == RoomState::Unlocking)
                room->UnlockAccelerate(static_cast<float>(kStepSeconds - kStepSeconds / kSpeed));
        for (const auto& prisoner : PrisonerManager::Prisoners(PrisonerManager::Current()->AllPrisoner()))
            prisoner->StartReleaseMove();
        AccountManager::Instance()->LevelUp();
        game.Wait(kStepSeconds / kSpeed);
        quests.CompleteQuestMainPage();
        ASSERT_FALSE(PrisonerManager::Current()->IsRebellion()) << "after " << minutes << " minutes";
    }
    RecordProperty("minutes", static_cast<int>(minutes));
    EXPECT_GT(minutes, kShortestMinutes);
    EXPECT_LT(minutes, kLongestMinutes);
    EXPECT_TRUE(AccountManager::Instance()->CheckIfAnyNewMapAvailable());
}

} // namespace
} // namespace Gaolwick
