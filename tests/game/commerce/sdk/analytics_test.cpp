/*
 * Checks which analytics events leave the game, and with what values, by reading the calls that
 * the fake host has noted. Events are set off either by calling AnalyticsUtil directly or by
 * posting the host's own messages about ad revenue and verified purchases. The account is shared
 * state: events report its amounts, so each test sets these first. Notes pile up until they are
 * taken or cleared, so the order of the checks matters.
 */
#include "sdk_test.h"

using namespace Gaolwick;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Analytics : public SdkTest {
protected:
    void EarnFromAd(double dollars) {
        AdsAnswer("OnAdRevenuePaid", Engine::Json().Set("value", dollars).Set("ad_source", "Network").Dump());
    }
    void Verify(const std::string& sku, int response) {
        AppAnswers("OnPurchaseVerifyFinish",
                   Engine::Json().Set("productId", sku).Set("billingResponse", response).Set("price", 6.5).Dump());
    }
};

TEST_F(Analytics, AResourceEventTellsTheAmountBefore) {
    account.SetGem(70);
    // The account already holds the 70 left after spending 30, so the amount before is worked out
    // as 70 + 30 = 100.
    AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceUse, "yuanbao", "Up_DecGem", 30);
    EXPECT_EQ(android->calls["QorEvent"].at(0)[1].Dump(),
              R"({"map_id":"0","rank":"1","last_cash":"0","last_gem":"70","isdebug":")" +
                  AnalyticsUtil::GetIsDebugString() +
                  R"(","resouce_type":"yuanbao","res_source":"Up_DecGem","number":"30","last_amount":"100"})");

    account.AddTortureInstrumentCount(3102, 5);
    AnalyticsUtil::OnBuySucc(IAPId::ItemPack,
                             {{CommonRewardType::PenaltyFrozen, 2, 2}, {CommonRewardType::AdTicket, 1, 1}});
    EXPECT_EQ(android->LastEventParam("res_source"), "Shop_ItemAddItem3");
    // The 5 held already include the 2 bought, so 5 - 2 = 3 were there before. The ad ticket of
    // the same purchase adds no event of its own.
    EXPECT_EQ(android->LastEventParam("last_amount"), "3");
    EXPECT_THAT(android->Take("QorEvent"), ElementsAre("resource_use", "resource_get"));
}

TEST_F(Analytics, EachMilestoneIsSentOnce) {
    AnalyticsUtil::OnOfficerLevelUp(4, 0);
    AnalyticsUtil::OnOfficerLevelUp(5, 0);
    // The two calls together give 2 to 5 without a gap or a repeat: skipped levels are made up
    // for, and level 5 does not send the earlier ones again.
    EXPECT_THAT(android->Take("AdjustEvent"), ElementsAre("off002", "off003", "off004", "off005"));
}

TEST_F(Analytics, FirstDayRevenueClimbsItsSteps) {
    EarnFromAd(0.08);
    android->calls.clear();
    EarnFromAd(0.23);
    EXPECT_THAT(android->Take("AdjustEvent"), ElementsAre("adr010", "adr015", "adr020", "adr025", "adr030"));
    // The steps carry the sum of both ads, 0.08 + 0.23, while ads_price below tells the price of
    // the last ad alone. This must be read before Take empties the list.
    EXPECT_NEAR(android->calls["LogAnalyticsEvent"].at(4)[1]["value"].AsNumber(), 0.31, 1e-9);
    EXPECT_THAT(android->Take("LogAnalyticsEvent"),
                ElementsAre("LTV_1Day_IAAIAP", "LTV_3Day_IAAIAP", "LTV_7Day_IAAIAP", "Total_Ads_Renenue_001",
                            "AdLTV_OneDay_010cent", "AdLTV_OneDay_020cent", "AdLTV_OneDay_030cent",
                            "Ad_Impression_Revenue", "ad_impression", "Total_Ads_Revenue_001"));
    EXPECT_EQ(android->LastEventParam("ads_price"), "0.23");
}

TEST_F(Analytics, LaterRevenueIsPooledAndOnlyOpenWindowsHearOfIt) {
    // Four days on, the one-day and three-day windows are closed and only the seven-day one is
    // open.
    RunLongFrame(4 * 24 * 3600);
    account.AddAdTicket(1);
    EarnFromAd(0.006);
    EXPECT_THAT(android->Take("LogAnalyticsEvent"), ElementsAre("Ad_Impression_Revenue", "ad_impression"));
    // 0.006 alone was too little for the total and window events; the larger payment now sets them
    // off. The broken report that follows adds none.
    EarnFromAd(5);
    AdsAnswer("OnAdRevenuePaid", "{broken");
    EXPECT_THAT(android->Take("LogAnalyticsEvent"),
                ElementsAre("LTV_7Day_IAAIAP", "Total_Ads_Renenue_001", "Ad_Impression_Revenue", "ad_impression",
                            "Total_Ads_Revenue_001"));
    EXPECT_THAT(android->Take("AdjustEvent"), ElementsAre());
    EXPECT_THAT(android->Take("QorEvent"), ElementsAre());
}

TEST_F(Analytics, OnlyAVerifiedPurchaseOfAKnownProductCounts) {
    const IapData& noAds = TableManager::TbIap().GetById(IAPId::NoAds);
    Verify("no.such.product", 0);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("no.such.product"));
    EXPECT_THAT(android->Take("QorEvent"), ElementsAre());

    Verify(noAds.Sku, 1);
    EXPECT_EQ(android->LastEventParam("purchase_handle"), "quit");
    EXPECT_EQ(android->LastEventParam("purchase_price"), "0");
    EXPECT_EQ(account.GetIapRevenue(), 0);

    Verify(noAds.Sku, 0);
    EXPECT_EQ(android->LastEventParam("purchase_price"), "6.5");
    EXPECT_THAT(android->Take("QorUserSet"), Contains(R"({"no_ads":"no_ads"})"));
    // The event tells the price that the store answered, 6.5, but the account's revenue grows by
    // the price in the game's table.
    EXPECT_EQ(account.GetIapRevenue(), noAds.Price);
}

} // namespace
