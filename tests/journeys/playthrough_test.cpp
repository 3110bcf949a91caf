// Whole stretches of a new game, played by touches alone, with the guides and without them.
#include "dev/player/player.h"
#include "engine/scene/scenes.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/game_test.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/game_level_manager.h"
#include "game/tutorial/tutorial_manager.h"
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

// Without the guides, whatever the game's configuration says: these measure the bare game.
class PlaythroughLongRun : public GameTest {
protected:
    PlaythroughLongRun() : GameTest({.tutorial = false}) {}

    void Read(std::string_view control, std::string_view page, std::string_view expectedText) {
        hands.PressOnMainPage(control);
        EXPECT_TRUE(game.IsOpen(page)) << page;
        EXPECT_TRUE(game.Shows(expectedText)) << page;
    }

    Dev::Player player{game};
    Dev::Hands hands{game};
};

class PlaythroughTest : public GameTest {
protected:
    PlaythroughTest() : GameTest({.tutorial = false}) {}
};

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
    EXPECT_GE(player.Notes().events, 2) << "One of them may be a game, which takes a minute or two";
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

class GuidedPlaythroughLongRun : public GameTest {
protected:
    GuidedPlaythroughLongRun() : GameTest({.tutorial = true}) {}

    Dev::Player player{game};
};

// A new player's first two hours with the guides on: the pace of the opening, and each feature that those hours bring,
// met in the way that the game leads to it.
TEST_F(GuidedPlaythroughLongRun, TheFirstTwoHoursKeepThePaceAndBringEveryEarlyFeature) {
    player.Play(120);
    const Dev::Diary& diary = player.Notes();
    const auto at = [&](const std::string& milestone) {
        EXPECT_TRUE(diary.milestones.Contains(milestone)) << milestone << " within two hours";
        return diary.milestones.Contains(milestone) ? diary.milestones.At(milestone) : 1e9;
    };

    // Once the comic has been read, the guide's first purchase comes at once, and another at least every four minutes.
    ASSERT_FALSE(diary.purchases.empty());
    EXPECT_LT(diary.purchases.front() - at("guideComic"), 30);
    EXPECT_LT(diary.LongestLull(diary.purchases.front(), 30 * kMinute), 4 * kMinute);
    // Over the whole first hour the prison brings more than things to buy, as often: a quest, a release, an event, a
    // case or an errand, also while the first rooms are saved for and before the court's first day.
    EXPECT_LT(diary.LongestIdle(0, 60 * kMinute, "purchase"), 4 * kMinute);
    EXPECT_GT(at("prison2"), 60 * kMinute);
    EXPECT_LT(at("prison2"), 120 * kMinute) << "The second prison comes within one to two hours";
    EXPECT_LT(at("prison1Quests"), at("prison2")) << "Every quest of the first prison can be done";
    EXPECT_EQ(diary.rebellions, 0);

    // Every guide of those hours is followed to its end: only the collected jailers' waits for the fourth level.
    for (const GuideId guide : Engine::EnumValues<GuideId>()) {
        if (guide == GuideId::HoldJailer || guide == GuideId::WhackMole)
            continue;
        EXPECT_TRUE(TutorialManager::IsGuideCompleted(guide)) << Engine::EnumName(guide);
    }
    EXPECT_FALSE(TutorialManager::IsGuideRunning());
    EXPECT_FALSE(game.Record()["WhackMoleGuideCompleted"].Items().empty()) << "A kind of mole was explained";

    // A game from a prison event of each kind; the court's guide case and general cases by day, with a search.
    // Cards are luck too: a hand may be lost, but the player who taps well wins the other two.
    for (const char* kind : {"WhackMole", "SpotIt", "PlayCards"})
        EXPECT_LT(at(std::string("game") + kind), 120 * kMinute) << kind;
    for (const char* kind : {"WhackMole", "SpotIt"})
        EXPECT_EQ(diary.counts.At(std::string("game") + kind + "Won"), diary.counts.At(std::string("game") + kind))
            << kind;
    EXPECT_LT(at("caseGeneralDayWon"), at("prison2"));
    EXPECT_LT(at("investigationSearch"), at("caseGeneralDay")) << "The guide's case searches first";
    EXPECT_GE(diary.counts.At("caseGeneralDayWon"), 2);

    // The errands of the clock: the sign-in of the first day, the shop's free gems and the online gifts.
    EXPECT_LT(at("signInDay1"), 30 * kMinute);
    EXPECT_LT(at("shopFreeGems"), 10 * kMinute);
    EXPECT_GE(diary.counts.At("onlineGift"), 4) << "The gifts of 5, 25, 60 and 100 minutes online";
}

std::string DiaryAfterPlaying(std::uint64_t seed, double minutes, std::string& record) {
    Dev::GameDriver game({.seed = seed, .tutorial = true});
    Dev::Player player(game);
    player.Play(minutes);
    EXPECT_EQ(game.TakeErrors(), "");
    record = game.Record().Dump();
    return player.Notes().ToJson().Dump();
}

// Four hours take in the guides, the games, a hearing by night, a night away and the draw.
TEST(SeedLongRun, OneSeedGivesTheSameRecordTwice) {
    constexpr double kMinutes = 240;
    std::string first;
    std::string second;
    std::string other;
    const std::string diary = DiaryAfterPlaying(5, kMinutes, first);
    EXPECT_THAT(diary, testing::HasSubstr("signInDay2"));
    EXPECT_EQ(DiaryAfterPlaying(5, kMinutes, second), diary);
    EXPECT_EQ(second, first);
    DiaryAfterPlaying(6, kMinutes, other);
    EXPECT_NE(other, first);
}

} // namespace
} // namespace Gaolwick
