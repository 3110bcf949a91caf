/*
 * Runs the ads, purchases, ticket count and notices with no host attached, and checks what the
 * player sees, hears and is paid. The fixture provides a small config and starts the language, app
 * and ad managers; each test then calls a manager or a canvas and answers it through the touch
 * driver. Callbacks append their label to one shared list, so comparing that list shows which ran,
 * how often and in what order.
 */
#include "dev/touch_driver.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/text/text_layout.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/app_manager.h"
#include "game/commerce/auto_pop_queue.h"
#include "game/commerce/pages/ad_button.h"
#include "game/commerce/pages/ads_inter_video_tip_canvas.h"
#include "game/commerce/pages/notice_canvases.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/language_manager.h"

#include <gmock/gmock.h>

using namespace Gaolwick;
using testing::ElementsAre;

namespace {

/// The services as they are without a host.
class StandIns : public testing::Test, public Engine::Referable {
protected:
    StandIns() {
        Engine::Assets::Provide("config/AppConfig.json", R"({"ProtocolURL": "terms", "PrivacyURL": "privacy"})");
        LanguageManager::Init();
        SdkAppManager::Init();
        SdkAdManager::Init();
    }
    // Runs after the test body, so an error left with the screen driver fails even a test whose
    // own checks all held.
    ~StandIns() override { EXPECT_EQ(screen.TakeErrors(), ""); }

    // The callback keeps the pointer and copies the text only when it runs, so the characters must
    // outlive it, as string literals do.
    Engine::Callback<> Note(const char* entry) {
        return {this, [this, entry] { heard.push_back(entry); }};
    }
    Engine::Ref<Engine::SceneObject> Show(const std::string& xml) {
        Engine::Assets::Provide("Shown.xml", "<Canvas name='Shown' mode='screen'>" + xml + "</Canvas>");
        return Engine::Instantiate("Shown");
    }

    Dev::TouchDriver screen;
    std::vector<std::string> heard;
};

TEST_F(StandIns, TheVideoCoversAndMutesTheGameAndPaysOnlyByItsRewardButton) {
    Show("<Button name='Below'/>");
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::offline, Note("closed"));
    screen.Wait(0.1);
    EXPECT_FALSE(screen.Locate("Below"));
    EXPECT_EQ(Engine::ListenerVolume(), 0);
    screen.Tap("closeRewardedVideo");
    EXPECT_EQ(Engine::ListenerVolume(), 1);

    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::allowance, Note("watched"));
    screen.Wait(0.1);
    screen.Tap("getVideoReward");
    // The exact match covers the first video too: had closing it run its callback, "closed" would
    // stand before "watched".
    EXPECT_THAT(heard, ElementsAre("watched"));
    EXPECT_TRUE(screen.Locate("Below"));
}

TEST_F(StandIns, APurchaseSucceedsInsideTheCall) {
    SdkAppManager::PurchaseInApp("gems", {this, [this](const std::string& sku) { heard.push_back(sku); }}, {});
    // No frame passes after the purchase, so the success callback must have run before
    // PurchaseInApp returned.
    EXPECT_THAT(heard, ElementsAre("gems"));
}

TEST_F(StandIns, TheTicketCountStaysUntilTheButtonIsShownAgain) {
    AccountManager::Instance()->AddAdTicket(1);
    const auto button = Show("<Include template='kit/TicketCount'/>");
    screen.Frame();
    EXPECT_TRUE(screen.Shows("1/1"));
    AccountManager::Instance()->UseAdTicket(1);
    // Spending the last ticket changes the text to 1/0 but leaves it on show; it is gone once the
    // object has been switched off and on.
    EXPECT_TRUE(screen.Shows("1/0"));
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(screen.Shows("1/"));
}

TEST_F(StandIns, AVideoButtonRestsAfterAPress) {
    const auto button =
        Show("<AdButton name='Offer'><Image name='adIcon'/></AdButton>")->GetComponentInChildren<AdButton>();
    screen.WaitUntil([&] { return button->Interactable(); }, "a video");
    button->Press();
    screen.Wait(2.9);
    EXPECT_FALSE(button->Interactable());
    screen.WaitUntil([&] { return button->Interactable(); }, "another video");
}

TEST_F(StandIns, TheNoticeBeforeAVideoCallsBackOnce) {
    const auto notice = Engine::Instantiate("AdsInterVideoTipCanvas")->GetComponent<AdsInterVideoTipCanvas>();
    notice->Show(Note("shown"));
    screen.Wait(2);
    EXPECT_THAT(heard, ElementsAre("shown"));
    // The notice puts itself away by switching its object off, so the reference still works here.
    EXPECT_FALSE(notice->Object().IsActiveSelf());
}

TEST_F(StandIns, NoticesPauseTheGameUntilTheyAreAnswered) {
    for (const char* button : {"closeBtn", "marketBtn"}) {
        const auto rate = Engine::Instantiate("RateCanvas")->GetComponent<RateCanvas>();
        rate->OnOpen(Note(button));
        screen.Wait(0.5);
        EXPECT_EQ(Engine::Time::Scale(), 0);
        screen.Tap(button);
        screen.Wait(1.2);
        EXPECT_FALSE(rate);
    }
    // Each round registered a callback named after its button, so the single entry shows that
    // closing runs none.
    EXPECT_THAT(heard, ElementsAre("marketBtn"));

    Engine::Instantiate("CADPACanvas")->GetComponent<CADPACanvas>()->OnOpen("For ages 12 and up");
    screen.Wait(0.5);
    screen.Tap("btnOK");
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(StandIns, TheAgreementsLinksOpenTheirOwnPages) {
    const auto canvas = Engine::Instantiate("PrivacyCanvas");
    canvas->GetComponent<PrivacyCanvas>()->OnOpen({});
    screen.Wait(0.5);
    const auto label = canvas->FindDescendant("linkOpener")->GetComponent<Engine::Text>();
    for (const char* word : {"Please", "Terms", "Policy"}) {
        // The offset found in the text without its tags is used as a code point index, so each
        // character before the word must count as one.
        const int index = Engine::PlainText(label->GetText()).find(word);
        const auto glyph = std::ranges::find(label->Lines().Items(), index, &Engine::TextLayout::Item::codePointIndex);
        screen.TapAt(label->Rectangle().LocalToScreen(label->Rectangle().LocalRect().min + glyph->origin + 6.0f));
    }
    // Three words are tapped but two links open: "Please" is plain text and must do nothing.
    EXPECT_THAT(screen.Host().openedLinks, ElementsAre("terms", "privacy"));
}

TEST_F(StandIns, PopUpsTakeTurnsAndOneEventCanRunTwiceInARow) {
    AutoPopQueueHandler queue;
    const auto event = std::make_shared<AutoPopEvent>(Note("shown"));
    queue.AddEvent(event);
    queue.AddEvent(event);
    queue.StartPopQueue();
    // A second start while an event is still on show must not bring up the next one; End does
    // that.
    queue.StartPopQueue();
    EXPECT_EQ(heard.size(), 1u);
    event->End();
    EXPECT_EQ(heard.size(), 2u);
    event->End();

    queue.AddEvent(event);
    // The event is queued but not yet started, so ending it must not start the queue: the count
    // stays at 2.
    event->End();
    EXPECT_EQ(heard.size(), 2u);
    queue.StartPopQueue();
    EXPECT_EQ(heard.size(), 3u);
}

} // namespace
