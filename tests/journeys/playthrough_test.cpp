// Whole stretches of a new game, played by touches alone.
#include "dev/player/player.h"
#include "engine/scene/scenes.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/game_test.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/game_level_manager.h"
#include "game/ui/main/fly_item.h"

namespace Gaolwick {
namespace {

constexpr double kMinute = 60;

int Cash() {
    return AccountManager::Instance()->CurrLevelCash();
}

int PrisonId() {
    return GameLevelManager::Instance()->CurrentGameLevelId;
}

bool IsRewardFlying() {
    return std::ranges::any_of(Engine::Scenes::Roots(), [](const Engine::Ref<Engine::SceneObject>& root) {
        return root->IsActiveSelf() && root->GetComponentInChildren<FlyItem>();
    });
}

class PlaythroughLongRun : public GameTest {
protected:
    void Read(std::string_view control, std::string_view page, std::string_view expectedText) {
        hands.PressOnMainPage(control);
        EXPECT_TRUE(game.IsOpen(page)) << page;
        EXPECT_TRUE(game.Shows(expectedText)) << page;
    }

    Dev::Player player{game};
    Dev::Hands hands{game};
};

using PlaythroughTest = GameTest;

// Short enough to run under the sanitizers.
TEST_F(PlaythroughTest, TheFirstChapterIsDoneInMinutes) {
    const auto isSecondChapter = [] { return QuestManager::Instance()->CurrentGroupInfo().Priority > 1; };
    EXPECT_TRUE(Dev::Player(game).PlayUntil(isSecondChapter, 6));
    EXPECT_GT(AccountManager::Instance()->Gem(), 0);
}

TEST_F(PlaythroughLongRun, ASensiblePlayerKeepsThePaceToTheSecondPrison) {
    ASSERT_TRUE(player.PlayUntil([] { return PrisonId() == 2; }, 120));

    const Dev::Diary& diary = player.Notes();
    EXPECT_LT(diary.purchases.front(), 30);
    EXPECT_LT(diary.LongestLull(0, 30 * kMinute), 4 * kMinute);
    EXPECT_GT(diary.milestones.At("prison2"), 60 * kMinute);
    EXPECT_EQ(diary.rebellions, 0);
    EXPECT_TRUE(diary.milestones.Contains("prison1Quests")) << "Every quest of the first prison can be done";
    EXPECT_GT(diary.releases, 20);
}

TEST_F(PlaythroughLongRun, ANeglectedPrisonEndsInRebellion) {
    const Dev::TouchDriver::LongFrames frames(game, 0.25);
    // Prisoners do not rise against a warden of the first level.
    game.WaitUntil([] { return AccountManager::Instance()->CanLevelUp(); }, "a promotion", 180 * kMinute);
    hands.TakePromotion();
    game.WaitUntil([] { return PrisonerManager::Current()->IsRebellion(); }, "a rebellion", 120 * kMinute);

    // It is no dead end: a warden who mends his ways gets on.
    EXPECT_TRUE(player.PlayUntil([&] { return player.Notes().quests >= 10; }, 30));
    EXPECT_FALSE(PrisonerManager::Current()->IsRebellion());
}

TEST_F(PlaythroughLongRun, ANewWardenTriesEverythingAndTravelsThereAndBack) {
    // The quest scroll leads to the first quest's bed, and then pays for it.
    hands.PressOnMainPage("questButton");
    hands.Press("Tutorial_UpgradeButton");
    hands.ReturnToMainPage();
    const int cashBeforeReward = Cash();
    const int reward = QuestManager::Instance()->CurrentQuest()->QuestInfo().RewardAmount;
    ASSERT_FALSE(IsRewardFlying());
    hands.CollectQuestRewards();
    EXPECT_TRUE(IsRewardFlying());
    EXPECT_EQ(Cash(), cashBeforeReward + reward);
    game.Wait(4);
    EXPECT_FALSE(IsRewardFlying());
    EXPECT_TRUE(game.Shows(std::to_string(Cash())));

    Read("btnSchedule", "SchedulePage", "Meal");
    Read("btnStatistics", "StatisticsPage", "Staff");
    Read("btnGameHelp", "GameHelpPage", "Keep them");

    const auto hasClinic = [] { return StaffService::Of(PrisonOfficialType::Doctor)->HasWorkplace(); };
    ASSERT_TRUE(player.PlayUntil(hasClinic, 60));
    EXPECT_GE(player.Notes().events, 3);
    {
        const Dev::TouchDriver::LongFrames frames(game, 0.25);
        game.WaitUntil([] { return Cash() > 1500; }, "the savings for a round of hiring", 10 * kMinute);
    }
    for (const PrisonOfficialType kind : kStaffKinds) {
        const StaffService& staff = *StaffService::Of(kind);
        const int before = staff.LiveCount();
        if (staff.IsFull()) {
            hands.Fire(kind);
            EXPECT_EQ(staff.LiveCount(), before - 1);
            hands.Hire(kind);
        } else {
            hands.Hire(kind);
            EXPECT_EQ(staff.LiveCount(), before + 1);
            hands.Fire(kind);
        }
        EXPECT_EQ(staff.LiveCount(), before);
    }

    ASSERT_TRUE(player.PlayUntil([] { return AccountManager::Instance()->OfficerLevel() == 3; }, 120));
    const float progress = GameLevelManager::Instance()->GetPlayerProgress();
    const int beds = PrisonerManager::Current()->TotalBedCount();
    hands.MoveToPrison(2);
    EXPECT_LT(GameLevelManager::Instance()->GetPlayerProgress(), progress);
    hands.MoveToPrison(1);
    EXPECT_EQ(GameLevelManager::Instance()->GetPlayerProgress(), progress);
    EXPECT_EQ(PrisonerManager::Current()->TotalBedCount(), beds);
}

std::string RecordAfterPlaying(std::uint64_t seed) {
    Dev::DriverOptions options;
    options.seed = seed;
    Dev::GameDriver game(options);
    Dev::Player(game).Play(15);
    EXPECT_EQ(game.TakeErrors(), "");
    return game.Record().Dump();
}

TEST(SeedLongRun, OneSeedGivesTheSameRecordTwice) {
    const std::string record = RecordAfterPlaying(5);
    EXPECT_EQ(RecordAfterPlaying(5), record);
    EXPECT_NE(RecordAfterPlaying(6), record);
}

} // namespace
} // namespace Gaolwick
