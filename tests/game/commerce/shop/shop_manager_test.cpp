// The goods, the store's products and their counts, in the running game.
#include "game/commerce/sdk/sdk_managers.h"
#include "game/commerce/sdk/sdk_test.h"
#include "game/commerce/shop/iap_manager.h"
#include "game/commerce/shop/shop_config.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"

namespace Gaolwick {
namespace {

using testing::ElementsAre;

constexpr int kFirework = 301;
constexpr int kFreeGems = 201;
constexpr int kBigCash = 101;
constexpr int kDailyPack = 3; ///< Three a day.
constexpr int kOncePack = 1;
constexpr int kTicketPack = 4; ///< No limit.

class ShopTest : public GameTest, public Engine::Referable {
protected:
    static ShopManager& Shop() { return *ShopManager::Instance(); }
    static IAPManager& Store() { return *IAPManager::Instance(); }
    static AccountManager& Account() { return *AccountManager::Instance(); }

    IAPManager::SuccessCallback Note(const char* entry) {
        return {this, [this, entry](const OnPurchaseSuccessEvent&) { heard.push_back(entry); }};
    }
    /// Waits out the guard that follows a purchase.
    void Pause() { game.Wait(IAPManager::kPurchaseGuard + 0.1); }
    int Saves() { return static_cast<int>(game.Stats()["saves"].AsNumber()); }

    std::vector<std::string> heard;
};

TEST_F(ShopTest, EveryThirdRefreshDiscountsTheFireworkAndTheBadgeFollowsTheGoods) {
    int badge = -1;
    Messages::OnShopTip.AddListener(this, [&badge](int state) { badge = state; });
    // A new game has had its first daily refresh: the counter stands at 2, and the free gems give the badge 2.
    EXPECT_EQ(Shop().ShopPenaltyRefreshCount(), 2);
    Shop().CheckTip();
    EXPECT_EQ(badge, 2);

    std::vector<int> fireworkDiscounts;
    for (int refresh = 0; refresh < 4; ++refresh) {
        Shop().RefreshCertain(ShopItemType::Penalty);
        fireworkDiscounts.push_back(Shop().GetShopRecordData(kFirework).Discount);
        // Only one of the other instruments may be discounted.
        int discounted = 0;
        for (const PrisonShopInfo* row : Shop().PenaltyInfoList)
            if (row->ItemValue != ShopManager::YanhuoID)
                discounted += Shop().GetShopRecordData(row->Id).Discount != 0;
        EXPECT_LE(discounted, 1);
    }
    EXPECT_THAT(fireworkDiscounts, ElementsAre(0, 50, 0, 0));

    // Taking the free gems leaves a badge only for a discount.
    const int gems = Account().Gem();
    Shop().Purchase(kFreeGems);
    Shop().Purchase(kFreeGems);
    EXPECT_EQ(Shop().GetShopRecordData(kFreeGems).PurchaseCount, 0);
    EXPECT_EQ(Account().Gem(), gems + 5) << "The second purchase of a row that is sold out does nothing";
    EXPECT_LE(badge, 1);
}

TEST_F(ShopTest, PricesAreRoundedAndDiscounted) {
    EXPECT_EQ(ShopManager::RoundToHundred(1249), 1200);
    EXPECT_EQ(ShopManager::RoundToHundred(1250), 1300);
    EXPECT_EQ(ShopManager::DiscountedPrice(45, 30), 31);
    EXPECT_EQ(ShopManager::DiscountedPrice(45, 0), 45);

    // The big cash is priced as soon as the prison is running, and again every few minutes.
    const int price = Shop().GetShopRecordData(kBigCash).SavedPrice;
    EXPECT_GT(price, 0);
    EXPECT_EQ(price % 100, 0);
    const int cash = Account().CurrLevelCash();
    Shop().Purchase(kBigCash);
    EXPECT_EQ(Account().CurrLevelCash(), cash + price);
}

TEST_F(ShopTest, APurchaseGrantsCountsAndTellsItsCallerBeforeEverybodyElse) {
    Messages::OnPurchaseSucc.AddListener(this, [this](const OnPurchaseSuccessEvent& event) {
        heard.push_back("broadcast " + std::string(Engine::EnumName(event.iapId)));
    });
    const int gems = Account().Gem();
    const int saves = Saves();
    Store().Purchase(IAPId::OnlyOncePack, Note("caller"), {}, kOncePack);
    EXPECT_THAT(heard, ElementsAre("caller", "broadcast OnlyOncePack"));
    EXPECT_EQ(Account().Gem(), gems + 200);
    EXPECT_EQ(Account().AdTicket(), 5);
    EXPECT_EQ(Shop().GetIapBuyCount(IAPId::OnlyOncePack), 1);
    EXPECT_TRUE(Shop().IsGiftPackSoldOut(kOncePack));
    game.Wait(0.5);
    EXPECT_EQ(Saves(), saves + 1) << "One save for the whole purchase";
    EXPECT_FALSE(game.IsOpen("NetWorkWaitingPop"));

    // A second tap within the guard is ignored.
    Store().Purchase(IAPId::Gem100, Note("too soon"), {}, 0);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ShopTest, TheStoreQuotesEachProductAtItsOwnPrice) {
    EXPECT_EQ(Store().GetPriceStr(IAPId::Gem100), "CNY 6");
    EXPECT_EQ(Store().GetPriceStr(IAPId::NoAds), "CNY 30");
    EXPECT_EQ(Store().GetPriceStr(IAPId::Gem12000), "CNY 480");
    EXPECT_EQ(Store().GetPriceStr(IAPId::None), "");
    EXPECT_EQ(SdkAppManager::GetPriceById("retired.product"), "")
        << "The store knows no price of what it does not sell";
}

TEST_F(ShopTest, GiftPacksCountDownAndTheDailyOnesComeBack) {
    for (int i = 0; i < 2; ++i) {
        Pause();
        Store().Purchase(IAPId::ItemPack, {}, {}, kDailyPack);
    }
    EXPECT_EQ(Shop().GetGiftPackBuyCountLeft(kDailyPack), 1);
    Pause();
    Store().Purchase(IAPId::ItemPack, {}, {}, kDailyPack);
    EXPECT_TRUE(Shop().IsGiftPackSoldOut(kDailyPack));

    // No limit: 10000, and back to 10000 whenever it would run out.
    EXPECT_EQ(Shop().GetGiftPackBuyCountLeft(kTicketPack), 10000);
    Pause();
    Store().Purchase(IAPId::AdTicker1, {}, {}, 0);
    EXPECT_EQ(Shop().GetGiftPackBuyCountLeft(kTicketPack), 9999);

    // The next day the daily pack is back; the one-time pack keeps its count.
    Shop().ResetGiftPackBuyCountLeft();
    EXPECT_EQ(Shop().GetGiftPackBuyCountLeft(kDailyPack), 3);
    EXPECT_EQ(Shop().GetGiftPackBuyCountLeft(kTicketPack), 9999);

    // The no-ads pack is sold out exactly when no-ads is owned.
    constexpr int kNoAdsPack = 7;
    EXPECT_FALSE(Shop().IsGiftPackSoldOut(kNoAdsPack));
    Pause();
    Store().Purchase(IAPId::NoAds, {}, {}, 0);
    EXPECT_TRUE(Account().IsNoAds());
    EXPECT_TRUE(Shop().IsGiftPackSoldOut(kNoAdsPack));
}

TEST_F(ShopTest, APendingOrderIsDeliveredOnceAndOnlyWhenItsProductIsKnown) {
    const int gems = Account().Gem();
    // A product that the game does not sell is not marked as delivered, and says nothing.
    Store().OnPurchaseInitCompleted(R"({"sku":"retired.product","orderId":"A1"})");
    EXPECT_EQ(game.TakeErrors(), " OnPurchaseSucc Error! \n");
    EXPECT_EQ(Account().GetAnalyticsData("Supplements_A1"), 0);
    EXPECT_FALSE(game.IsOpen("CommonPop"));

    // A pending order counts against no gift pack of an earlier purchase.
    Store().Purchase(IAPId::ItemPack, {}, {}, kDailyPack);
    const int left = Shop().GetGiftPackBuyCountLeft(kDailyPack);
    Store().OnPurchaseInitCompleted(R"({"sku":"gaolwick.gem_100","orderId":"B2"})");
    EXPECT_EQ(Account().Gem(), gems + 100);
    EXPECT_EQ(Shop().GetGiftPackBuyCountLeft(kDailyPack), left);
    EXPECT_EQ(Account().GetAnalyticsData("Supplements_B2"), 1);
    game.Wait(0.5);
    EXPECT_TRUE(game.IsOpen("CommonPop"));
    UIManager::Instance()->ClosePage(UIPageID::CommonPop, false);
    game.Wait(0.5);

    Store().OnPurchaseInitCompleted(R"({"sku":"gaolwick.gem_100","orderId":"B2"})");
    Store().OnPurchaseInitCompleted("not json");
    EXPECT_EQ(Account().Gem(), gems + 100);
    game.Wait(0.5);
    EXPECT_FALSE(game.IsOpen("CommonPop"));
}

TEST_F(ShopTest, AnOrderOfAnUnknownProductLeavesThePurchaseInFlightItsCaller) {
    // A store that answers later, as a phone's does.
    const auto android = std::make_shared<FakeHost>();
    HostBridge::Install(android);
    SdkAppManager::Init();
    Pause();
    const int gems = Account().Gem();
    Store().Purchase(IAPId::Gem100, Note("caller"), {}, 0);
    EXPECT_TRUE(game.IsOpen("NetWorkWaitingPop"));
    // The store reports an old order of a product that the game no longer sells, while the purchase waits.
    Store().OnPurchaseInitCompleted(R"({"sku":"retired.product","orderId":"C3"})");
    EXPECT_EQ(game.TakeErrors(), " OnPurchaseSucc Error! \n");
    android->Post("SdkAppGooglePlayHandler", "OnPurchaseCompleted", "gaolwick.gem_100");
    game.Wait(0.1);
    EXPECT_THAT(heard, ElementsAre("caller"));
    EXPECT_EQ(Account().Gem(), gems + 100);
}

TEST_F(ShopTest, ARestoreGrantsAgainOnlyAMinuteApartAndAgainstNoGiftPack) {
    Store().Purchase(IAPId::ItemPack, {}, {}, kDailyPack);
    const int left = Shop().GetGiftPackBuyCountLeft(kDailyPack);
    Store().RestoredPurchase();
    EXPECT_TRUE(Account().IsNoAds());
    EXPECT_EQ(Shop().GetIapBuyCount(IAPId::NoAds), 1);
    EXPECT_EQ(Shop().GetGiftPackBuyCountLeft(kDailyPack), left);
    game.Wait(0.5);
    EXPECT_TRUE(game.IsOpen("CommonPop"));
    EXPECT_TRUE(game.Shows("NoAds,"));
    UIManager::Instance()->ClosePage(UIPageID::CommonPop, false);

    game.Wait(40);
    Store().RestoredPurchase();
    EXPECT_EQ(Shop().GetIapBuyCount(IAPId::NoAds), 1) << "Too soon";
    UIManager::Instance()->ClosePage(UIPageID::CommonPop, false);
    game.Wait(21);
    Store().RestoredPurchase();
    EXPECT_EQ(Shop().GetIapBuyCount(IAPId::NoAds), 2);
    game.TakeErrors();
}

} // namespace
} // namespace Gaolwick
