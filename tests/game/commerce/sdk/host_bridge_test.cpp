/*
 * Follows requests for videos and purchases out to the fake host, and the host's answers back to
 * the callbacks that wait for them. The callbacks write into one list, heard, so a test sees who
 * was paid, in what order and how often. Tickets and no-ads pay within the request itself, whereas
 * a video pays only once the host reports it as watched.
 */
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/android/sdk_app_google_play_handler.h"
#include "sdk_test.h"

using namespace Gaolwick;
using testing::ElementsAre;

namespace {

class Bridge : public SdkTest {
protected:
    // Notes the scene's name when the reward is paid, not when it is asked for, so an unpaid
    // request leaves no trace in heard.
    void Request(VideoSceneId sid) {
        AdMgr::Instance()->ShowRewardVideo(sid, {&account, [this, sid] { heard.push_back(AdMgr::GetVid(sid)); }});
    }
    TextCallback Hear(std::string prefix) {
        return {&account, [this, prefix](const std::string& text) { heard.push_back(prefix + text); }};
    }

    std::vector<std::string> heard;
};

TEST_F(Bridge, NoAdsComesBeforeTicketsAndBothPayAtOnce) {
    android->results["IsRewardVideoReady"] = false;
    EXPECT_FALSE(AdMgr::Instance()->HasRewardVideo());
    account.AddAdTicket(3);
    EXPECT_TRUE(AdMgr::Instance()->HasRewardVideo());
    Request(VideoSceneId::offline);
    account.SetNoAds(true);
    Request(VideoSceneId::allowance);

    EXPECT_THAT(heard, ElementsAre("offline", "allowance"));
    // The first request took one of the 3 tickets; the second came after no-ads was set and took
    // none.
    EXPECT_EQ(account.AdTicket(), 2);
    EXPECT_FALSE(AdMgr::Instance()->LastShowTime(VideoSceneId::offline));
    EXPECT_THAT(android->Take("ShowRewardVideo"), ElementsAre());
    EXPECT_THAT(android->Take("AdjustEvent"), ElementsAre());
}

TEST_F(Bridge, AWatchedVideoPaysTheLatestRequestOnce) {
    Request(VideoSceneId::allowance);
    Request(VideoSceneId::OnlineRewardDouble);
    EXPECT_THAT(android->Take("ShowRewardVideo"), ElementsAre("allowance", "OnlineRewardDouble"));
    AdsAnswer("OnRewardVideoShowed");
    EXPECT_EQ(android->LastEventParam("ads_name"), "online_double");
    EXPECT_THAT(heard, ElementsAre());

    AdsAnswer("OnRewardVideoWatched");
    // The first report used up the waiting request, so the second finds nothing to pay and sends
    // no further event.
    AdsAnswer("OnRewardVideoWatched");
    EXPECT_THAT(heard, ElementsAre("OnlineRewardDouble"));
    EXPECT_EQ(android->LastEventParam("ads_status"), "complete_ad");
    EXPECT_EQ(android->LastEventParam("ads_platform"), "Network");
    EXPECT_THAT(android->Take("AdjustEvent"), ElementsAre("video1"));
}

TEST_F(Bridge, ALateReportDoesNotPayAgainWhatATicketHasPaid) {
    Request(VideoSceneId::allowance);
    account.AddAdTicket(1);
    Request(VideoSceneId::offline);
    // The ticket paid the offline request at once. The report belongs to the video of the earlier
    // request, which the later one has replaced, so neither of them is paid now.
    AdsAnswer("OnRewardVideoWatched");
    EXPECT_THAT(heard, ElementsAre("offline"));
}

TEST_F(Bridge, PlacementNamesAreReadInAnyCase) {
    EXPECT_EQ(AdMgr::GetSid("SHOPGEM1"), VideoSceneId{5});
    EXPECT_EQ(AdMgr::GetSid("NewYearSlot"), VideoSceneId{44});
    EXPECT_EQ(AdMgr::GetSid(""), VideoSceneId::PARSE_ERROR);
}

TEST_F(Bridge, OneAnswerEmptiesBothPurchaseSlots) {
    SdkAppManager::InitIAP(Hear("pending "));
    SdkAppManager::PurchaseInApp("gems", Hear("bought "), Hear("failed "));
    AppAnswers("OnPurchaseCompleted", "gems");
    AppAnswers("OnPurchaseCompleted", "again");
    // The success has emptied the failure slot too, so this late failure reaches nobody. Without
    // that, heard would also hold "failed late".
    AppAnswers("OnPurchaseFailed", "late");
    SdkAppManager::PurchaseInApp("more", Hear("bought "), Hear("failed "));
    AppAnswers("OnPurchaseFailed", "declined");
    EXPECT_THAT(heard, ElementsAre("bought gems", "failed declined"));
    EXPECT_THAT(android->Take("PurchaseInApp"), ElementsAre("gems", "more"));
}

TEST_F(Bridge, TheHostSuppliesIdentityAndRemoteValues) {
    EXPECT_EQ(SdkAppManager::GetDeviceId(), "");
    AppAnswers("OnGetDeviceIdSuccess", "device-7");
    EXPECT_EQ(SdkAppManager::GetDeviceId(), "device-7");
    EXPECT_EQ(AndroidUtils::GetVersionCode(), 99);

    // No answer, text that is no number and a number too large for an int (the limit is
    // 2147483647) all fall back to the default 5; only "12" is taken as it is.
    const std::pair<Engine::Json, int> cases[] = {{nullptr, 5}, {"abc", 5}, {"99999999999", 5}, {"12", 12}};
    for (const auto& [answer, value] : cases) {
        android->results["GetString"] = answer;
        EXPECT_EQ(SdkAppGooglePlayHandler::Instance()->GetInt("k", 5), value);
    }
    SdkAppGooglePlayHandler::Instance()->FeedBack();
    // The version and the system's name come from FakeHost, and the spaces in the text have to
    // arrive as %20.
    EXPECT_THAT(host.openedLinks.at(0), testing::EndsWith("_GP_9.9_Fake%20OS&body=%20I%20meet%20some%20problems%20"));
}

} // namespace
