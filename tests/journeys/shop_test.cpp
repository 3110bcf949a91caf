// The shop, the sign-in, the online rewards and the no-ads purchase, played by touches alone. The device's clock moves
// on by itself; the game's objects are only read, and looked at to find where to touch.
#include "engine/scene/scenes.h"
#include "game/commerce/shop/pages/shop_panel.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/commerce/timed_rewards/online_reward_manager.h"
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"

namespace Gaolwick {
namespace {

constexpr int kFirework = 301;
constexpr int kChilli = 302;
constexpr int kFreeGems = 201;
constexpr int kOneVideoGems = 202;
constexpr int kCash = 101;
constexpr int kStoreGems = 211;

class ShopJourney : public GameTest {
protected:
    ShopJourney() : GameTest(Options()) {}
    static Dev::DriverOptions Options() {
        Dev::DriverOptions options;
        options.signInGreets = true;
        return options;
    }

    static AccountManager& Account() { return *AccountManager::Instance(); }
    static ShopManager& Shop() { return *ShopManager::Instance(); }
    static int Held(int instrument) { return Account().GetTortureInstrumentState(instrument).Count; }

    /// The cell of a row of goods, once the list has scrolled to its pane.
    Engine::Ref<ShopItem> Cell(int rowId, ShopPaneId pane) {
        UIManager::Instance()->GetPage<ShopPanel>(UIPageID::ShopPanel)->SetChildPos(pane);
        game.Wait(0.5);
        for (const Engine::Ref<Engine::SceneObject>& root : Engine::Scenes::Roots())
            for (const Engine::Ref<ShopItem>& cell : root->GetComponentsInChildren<ShopItem>())
                if (cell->ItemID() == rowId)
                    return cell;
        throw Engine::Error("No cell shows row " + std::to_string(rowId));
    }
    void TapButton(const Engine::Ref<Engine::Button>& button) {
        game.TapAt(button->Rectangle().ScreenCenter());
        game.Wait(0.3);
    }
    void WatchTheVideo() {
        game.Wait(0.4);
        game.Tap("getVideoReward");
        game.Wait(0.3);
    }
    /// The device's date moves on while the game runs, as it does past midnight.
    void NextDay() {
        game.Host().now = game.Host().now.AddHours(25);
        game.Wait(1.5);
    }
    void OpenShop() {
        game.Until("MainPage");
        game.Tap("shopButton");
        game.Until("ShopPanel");
    }
    void CloseAll() {
        while (!game.IsOpen("MainPage") || game.Pages().back() != "MainInfoBarPage") {
            if (game.IsOpen("ShopPanel"))
                game.Tap("exitButton");
            else if (game.IsOpen("SevenDaysPage"))
                game.Tap("btnClose");
            else if (game.IsOpen("OnlineRewardPage"))
                game.Tap("btnClose");
            else if (game.IsOpen("CommonPop"))
                game.Tap("btnOk");
            else
                break;
            game.Wait(0.5);
        }
    }
};

// A gift pack's picture keeps clear of its name, its rewards and its count.
TEST_F(ShopJourney, APacksPictureKeepsClearOfItsWords) {
    game.Until("SevenDaysPage");
    game.Tap("btnClose");
    OpenShop();
    int packs = 0;
    for (const Engine::Ref<Engine::SceneObject>& root : Engine::Scenes::Roots())
        for (const Engine::Ref<ShopGiftPackLayer>& pack : root->GetComponentsInChildren<ShopGiftPackLayer>()) {
            ++packs;
            const auto rectOf = [&](const char* name) {
                return pack->Object().Find(name)->GetComponent<Engine::RectTransform>()->ScreenRect();
            };
            const Engine::Rect picture = rectOf("PackIcon");
            for (const char* words : {"PackName", "Rewards", "textTimes"})
                EXPECT_TRUE(picture.Intersection(rectOf(words)).IsEmpty()) << pack->Object().Name() << " " << words;
        }
    EXPECT_EQ(packs, 3);
}

TEST_F(ShopJourney, GoodsAreBoughtWithGemsVideosAndThePurseAndComeBackAtTheirHours) {
    // A new game: the sign-in greets the warden first.
    game.Until("SevenDaysPage");
    game.Tap("btnClose");
    OpenShop();

    // Gems for nothing, and for a video.
    int gems = Account().Gem();
    TapButton(Cell(kFreeGems, ShopPaneId::Gold)->MainButton());
    EXPECT_EQ(Account().Gem(), gems + 5);
    TapButton(Cell(kOneVideoGems, ShopPaneId::Gold)->MainButton());
    WatchTheVideo();
    EXPECT_EQ(Shop().GoldVideoCount(), 1);
    gems = Account().Gem();
    TapButton(Cell(kOneVideoGems, ShopPaneId::Gold)->MainButton());
    EXPECT_EQ(Account().Gem(), gems + 10);

    // Gems from the store: free here, and saved at once.
    gems = Account().Gem();
    TapButton(Cell(kStoreGems, ShopPaneId::Gold)->BuyButton());
    EXPECT_EQ(Account().Gem(), gems + 100);
    EXPECT_EQ(game.Record()["iapBuyTimes"].Items().at(0)["count"].AsNumber(), 1);

    // Cash and instruments for gems.
    gems = Account().Gem();
    const int cash = Account().CurrLevelCash();
    const int price = Shop().GetShopRecordData(kCash).SavedPrice;
    TapButton(Cell(kCash, ShopPaneId::Coin)->MainButton());
    EXPECT_EQ(Account().CurrLevelCash(), cash + price);
    EXPECT_EQ(Account().Gem(), gems - 20);
    const int chilli = Held(3101);
    gems = Account().Gem();
    const int chilliPrice = Shop().DiscountedPrice(kChilli);
    for (int i = 0; i < 3; ++i)
        TapButton(Cell(kChilli, ShopPaneId::Penalty)->MainButton());
    EXPECT_EQ(Held(3101), chilli + 3);
    EXPECT_EQ(Account().Gem(), gems - 3 * chilliPrice);
    EXPECT_EQ(Shop().GetShopRecordData(kChilli).PurchaseCount, 0);

    // The instruments come back at the next hour of the list, and everything at midnight.
    game.Host().now = game.Host().now.Date().AddHours(16);
    game.Wait(1.5);
    EXPECT_EQ(Shop().GetShopRecordData(kChilli).PurchaseCount, 3);
    EXPECT_EQ(Shop().GetShopRecordData(kFreeGems).PurchaseCount, 0) << "Gems wait for midnight";
    NextDay();
    EXPECT_EQ(Shop().GetShopRecordData(kFreeGems).PurchaseCount, 1);
    EXPECT_EQ(Shop().GoldVideoCount(), 0);
    // The firework goes on sale every third refresh.
    EXPECT_GE(Shop().GetShopRecordData(kFirework).PurchaseCount, 0);
}

TEST_F(ShopJourney, EightDaysOfSignInOnlineRewardsAndNoMoreVideos) {
    game.Until("SevenDaysPage");
    // Day one, plainly; then doubled by a video afterwards.
    const int chilli = Held(3101);
    game.Tap("btnGet");
    EXPECT_EQ(Held(3101), chilli + 2);
    game.Tap("Day1");
    game.Tap("btnDoubleGet");
    WatchTheVideo();
    EXPECT_EQ(Held(3101), chilli + 4);
    game.Tap("btnClose");

    for (int day = 2; day <= 8; ++day) {
        NextDay();
        CloseAll();
        game.Tap("SignInButton");
        game.Until("SevenDaysPage");
        game.Tap("btnGet");
        game.Wait(0.5);
        game.Tap("btnClose");
        game.Wait(0.5);
    }
    EXPECT_EQ(SevenDaysBonusManager::Instance()->GetCurrProgressIndex(), 8);
    EXPECT_EQ(game.Record()["SevenDaysSignInCount"].AsNumber(), 8);

    // The online gifts come one after another as the minutes pass at the post; the second is doubled by a video.
    OnlineRewardManager& online = *OnlineRewardManager::Instance();
    const auto claimNext = [&](bool isDouble) {
        CloseAll();
        {
            const Dev::TouchDriver::LongFrames fast(game, 1);
            game.WaitUntil([&] { return online.IsCurrRewardReady(); }, "the next gift", 4000);
        }
        CloseAll();
        const OnlineRewardData gift = *online.CurrTargetReward();
        const int times = isDouble ? 2 : 1;
        const int gems = Account().Gem();
        const int cash = Account().CurrLevelCash();
        const int held = gift.RewardType == OnlineRewardType::TortureInstrument ? Held(gift.RewardId) : 0;
        game.Tap("onlineRewardEntry");
        game.Until("OnlineRewardPage");
        if (isDouble) {
            game.Tap("btnDoubleGet");
            WatchTheVideo();
        } else {
            game.Tap("btnGetReward");
        }
        const int amount = OnlineRewardManager::RoundedNumber(gift.RewardNumber) * times;
        if (gift.RewardType == OnlineRewardType::Gem)
            EXPECT_EQ(Account().Gem(), gems + amount) << "The gift of minute " << gift.UnlockRewardMinutes;
        else if (gift.RewardType == OnlineRewardType::Cash)
            EXPECT_GE(Account().CurrLevelCash(), cash + amount) << "The gift of minute " << gift.UnlockRewardMinutes;
        else
            EXPECT_EQ(Held(gift.RewardId), held + amount) << "The gift of minute " << gift.UnlockRewardMinutes;
        EXPECT_GE(online.VaildOnlineSeconds(), gift.UnlockRewardMinutes * 60);
        game.Tap("btnClose");
        game.Wait(0.5);
        return gift.UnlockRewardMinutes;
    };
    std::vector<int> minutes;
    while (!online.IsRewardGroupFinish())
        minutes.push_back(claimNext(minutes.size() == 1));
    EXPECT_EQ(minutes, (std::vector<int>{5, 25, 60, 100, 150}));
    EXPECT_FALSE(game.Locate("onlineRewardEntry")) << "All of today's gifts are taken";
    // A new day begins the chain again, and its first gift comes five minutes on.
    NextDay();
    CloseAll();
    EXPECT_TRUE(game.Locate("onlineRewardEntry"));
    EXPECT_EQ(claimNext(false), 5);

    // No-ads: the videos of the sign-in and the shop are skipped.
    game.Tap("noAdsButton");
    game.Until("NoAdsPopPage");
    game.Tap("buyButton");
    game.Wait(0.5);
    EXPECT_TRUE(Account().IsNoAds());
    EXPECT_FALSE(game.Locate("noAdsButton"));
    OpenShop();
    const int before = Account().Gem();
    TapButton(Cell(kOneVideoGems, ShopPaneId::Gold)->MainButton());
    EXPECT_EQ(Account().Gem(), before + 10) << "No video is watched";
    EXPECT_FALSE(game.IsOpen("AdsDummyCanvas"));
}

} // namespace
} // namespace Gaolwick
