// The seven-day sign-in and the online-reward chain, in the running game.
#include "engine/input/screen.h"
#include "engine/ui/ui.h"
#include "game/commerce/timed_rewards/online_reward_manager.h"
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/game_links.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"

#include <string>
#include <vector>

namespace Gaolwick {
namespace {

class SignInTest : public GameTest {
protected:
    static SevenDaysBonusManager& SignIn() { return *SevenDaysBonusManager::Instance(); }
    static AccountManager& Account() { return *AccountManager::Instance(); }
    static const BonusModel& Slot(int index) { return SignIn().CurrBonusModelGroup().at(index); }
    /// The device's date moves on while the game runs; the calendar looks at it when the hour changes.
    void NextDay() {
        game.Host().now = game.Host().now.AddHours(25);
        game.Wait(1.5);
    }
};

TEST_F(SignInTest, EachDateOnWhichTheGamePlaysUnlocksOneSlotAndDoublesGrantTheRest) {
    ASSERT_TRUE(SignIn().IsInitDone());
    EXPECT_EQ(SignIn().SignInCount(), 1);
    EXPECT_TRUE(Slot(0).IsAvailable);
    EXPECT_FALSE(Slot(1).IsAvailable);

    // Day 1 plainly, then its double alone: the number once more.
    const int held = Account().GetTortureInstrumentState(3101).Count;
    SignIn().ApplyBonus(0, false);
    SignIn().ApplyBonus(0, false);
    EXPECT_EQ(Account().GetTortureInstrumentState(3101).Count, held + 2) << "A slot is taken once";
    SignIn().ApplyBonus(0, true);
    EXPECT_EQ(Account().GetTortureInstrumentState(3101).Count, held + 4);
    EXPECT_FALSE(SignIn().CheckBonusVaild(0, true));

    // A day not yet reached gives nothing; a gap of dates counts as one day.
    const int cash = Account().CurrLevelCash();
    SignIn().ApplyBonus(1, false);
    EXPECT_EQ(Account().CurrLevelCash(), cash);
    game.Host().now = game.Host().now.AddDays(5).AddHours(1);
    game.Wait(1.5);
    EXPECT_EQ(SignIn().SignInCount(), 2);

    // Doubled before a plain take: twice the number at once, and both marked.
    SignIn().ApplyBonus(1, true);
    EXPECT_EQ(Account().CurrLevelCash(), cash + 2 * TableManager::TbSevenDaysBonus().GetById(2).BonusNumber);
    EXPECT_TRUE(Slot(1).IsBaseBonusAcquired && Slot(1).IsExtraBonusAcquired);
    EXPECT_EQ(SignIn().GetCurrProgressIndex(), 2);

    for (int day = 3; day <= 9; ++day)
        NextDay();
    EXPECT_EQ(SignIn().SignInCount(), 8) << "The count stops at the eighth slot";
    const int gems = Account().Gem();
    SignIn().ApplyBonus(7, false);
    EXPECT_EQ(Account().Gem(), gems + Slot(7).BonusNumber);
    EXPECT_FALSE(SignIn().CheckBonusVaild(7, false));
    NextDay();
    EXPECT_TRUE(SignIn().CheckBonusVaild(7, false)) << "The eighth slot comes back every day";

    // The taken slots are saved.
    Restart();
    EXPECT_TRUE(Slot(0).IsExtraBonusAcquired);
    EXPECT_TRUE(Slot(1).IsBaseBonusAcquired);
    EXPECT_EQ(SignIn().SignInCount(), 8);
}

class OnlineRewardTest : public GameTest {
protected:
    static OnlineRewardManager& Chain() { return *OnlineRewardManager::Instance(); }
    static AccountManager& Account() { return *AccountManager::Instance(); }
};

TEST_F(OnlineRewardTest, SecondsCountUntilARewardIsReadyAndWaitForItsClaim) {
    EXPECT_EQ(OnlineRewardManager::RoundedNumber(2.5f), 2);
    EXPECT_EQ(OnlineRewardManager::RoundedNumber(3.5f), 4);

    const OnlineRewardData first = *Chain().CurrTargetReward();
    ASSERT_EQ(first.UnlockRewardMinutes, 5);
    int heard = 0;
    Messages::On_OnlineReward_CurrRewardReady.AddListener(Engine::Callback<>::Unowned([&heard] { ++heard; }));
    {
        const Dev::TouchDriver::LongFrames fast(game, 1);
        game.WaitUntil([] { return Chain().IsCurrRewardReady(); }, "the first reward", 1000);
        game.Wait(30);
    }
    EXPECT_EQ(Chain().VaildOnlineSeconds(), 300) << "No second counts while a reward waits";
    EXPECT_EQ(heard, 1);

    const int gems = Account().Gem();
    Chain().ApplyCurrReward(true);
    EXPECT_EQ(Account().Gem(), gems + 2 * OnlineRewardManager::RoundedNumber(first.RewardNumber));
    EXPECT_EQ(Chain().CurrTargetReward()->UnlockRewardMinutes, 25);
    EXPECT_EQ(Chain().CountingState(), RewardCountingState::Counting);

    // A new date builds a new chain that counts from the start.
    game.Host().now = game.Host().now.AddHours(25);
    game.Wait(2);
    EXPECT_LE(Chain().VaildOnlineSeconds(), 2);
    EXPECT_EQ(Chain().CurrTargetReward()->UnlockRewardMinutes, 5);
}

// A damaged save may put a reward ages away: its seconds must not wrap round into a reward that is ready at once.
TEST_F(OnlineRewardTest, ARewardAgesAwayIsNeitherReadyNorShownAsSoon) {
    Chain().CurrTargetReward()->UnlockRewardMinutes = 1'000'000'000;
    game.Wait(2);
    EXPECT_FALSE(Chain().IsCurrRewardReady());
    EXPECT_EQ(Chain().CountingState(), RewardCountingState::Counting);
    UIManager::Instance()->OpenPage(UIPageID::OnlineRewardPage);
    game.Wait(1);
    EXPECT_TRUE(game.IsOpen("OnlineRewardPage"));
    EXPECT_FALSE(Chain().IsCurrRewardReady());
}

// The first rewards come a few minutes apart, and so stand close together on the bar: their minutes can still be read
// one by one, and the first and the last stay within the bar's ends.
TEST_F(OnlineRewardTest, TheMinutesOnTheBarStandApartAndWithinIt) {
    UIManager::Instance()->OpenPage(UIPageID::OnlineRewardPage);
    game.Until("OnlineRewardPage");
    const Engine::SceneObject& page = UIManager::Instance()->GetPage(UIPageID::OnlineRewardPage)->Object();
    const Engine::Rect bar = page.FindDescendant("Track")->GetComponent<Engine::RectTransform>()->ScreenRect();
    const float pixelsPerUnit = Engine::Screen::Scale();
    std::vector<std::pair<float, float>> written;
    for (int node = 1;
         const Engine::Ref<Engine::SceneObject> found = page.FindDescendant("Node" + std::to_string(node)); ++node) {
        if (!found->IsActiveInHierarchy())
            continue;
        const Engine::Ref<Engine::Text> label = found->Find("textTime")->GetComponent<Engine::Text>();
        const float center = label->Rectangle().ScreenCenter().x;
        const float half = label->PreferredWidth() * pixelsPerUnit / 2;
        written.emplace_back(center - half, center + half);
    }
    ASSERT_GE(written.size(), 3u);
    for (std::size_t i = 1; i < written.size(); ++i)
        EXPECT_GE(written[i].first - written[i - 1].second, 20 * pixelsPerUnit) << "Labels " << i << " and " << i + 1;
    EXPECT_GE(written.front().first, bar.min.x) << "The first label runs past the bar";
    EXPECT_LE(written.back().second, bar.max.x) << "The last label runs past the bar";
}

// Once the day's chain is all taken, the bar's clock would only repeat the last step's time under the bar's end.
TEST_F(OnlineRewardTest, AFinishedChainShowsItsLastTimeOnce) {
    {
        const Dev::TouchDriver::LongFrames fast(game, 1);
        while (!Chain().IsRewardGroupFinish()) {
            game.WaitUntil([] { return Chain().IsCurrRewardReady(); }, "the next reward", 20000);
            Chain().ApplyCurrReward(false);
        }
    }
    UIManager::Instance()->OpenPage(UIPageID::OnlineRewardPage);
    game.Until("OnlineRewardPage");
    const Engine::SceneObject& page = UIManager::Instance()->GetPage(UIPageID::OnlineRewardPage)->Object();
    int shown = 0;
    std::string last;
    for (const Engine::Ref<Engine::Text>& text : page.GetComponentsInChildren<Engine::Text>())
        if (text->Object().Name() == "textTime" && text->Object().IsActiveInHierarchy())
            last = text->GetText();
    for (const Engine::Ref<Engine::Text>& text : page.GetComponentsInChildren<Engine::Text>())
        if (text->Object().IsActiveInHierarchy() && text->GetText() == last)
            ++shown;
    EXPECT_EQ(shown, 1) << "\"" << last << "\" is shown " << shown << " times";
}

} // namespace
} // namespace Gaolwick
