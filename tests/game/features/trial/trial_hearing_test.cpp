#include "trial_fixture.h"

#include "engine/assets/atlas.h"
#include "engine/core/frame_counts.h"
#include "engine/core/time.h"
#include "engine/render/box_collider.h"
#include "engine/render/rendering.h"
#include "engine/ui/inspect.h"
#include "game/features/trial/pages/trial_main_page_entry.h"
#include "game/features/trial/pages/trial_result_popup.h"
#include "game/features/trial/trial_config.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "game/prison/level/rooms/room_art.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/tutorial_manager.h"

#include <functional>

namespace Gaolwick {
namespace {

class TrialHearingTest : public TrialFixture {
protected:
    static AccountManager& Account() { return *AccountManager::Instance(); }

    void SetUp() override {
        TrialFixture::SetUp();
        OpenCourt();
    }

    /// Draws every frame, as a window would, until the page opens, and gives the glyphs and sprites that the frame
    /// that shows it and the nine after asked for without anyone having painted them ahead.
    int PaintedNotAheadOnOpening(UIPageID page) {
        Engine::FrameCounts& counts = Engine::FrameCounts::Get();
        const auto drawn = [&counts] {
            const int before = counts.piecesNotAhead;
            Engine::Rendering::Get().BuildFrame();
            Engine::Atlas::Instance().PaintPending();
            return counts.piecesNotAhead - before;
        };
        game.WaitUntil(
            [&] {
                if (UIManager::Instance()->IsPageOpen(page))
                    return true;
                drawn();
                return false;
            },
            Engine::EnumName(page), 30);
        int notAhead = 0;
        for (int frame = 0; frame < 10; ++frame) {
            notAhead += drawn();
            game.Frame();
        }
        return notAhead;
    }
};

TEST_F(TrialHearingTest, AMainCaseLostOnceIsHeardAgainAndItsWinIsSavedWhole) {
    const int free = Trials().FreePermission();
    const int cases = Account().OfficerCase();
    OpenDocket();
    game.Tap("btnEnter");
    game.Until("TrialDialogueFlowPanel");
    EXPECT_TRUE(Trials().IsTrialProcessing());
    EXPECT_FALSE(game.IsOpen("MainPage"));

    ChooseWrong(); // Dismissed without a hearing.
    game.Until("TrialResultPopup");
    EXPECT_FALSE(game.Locate("btnNo")) << "A main case cannot be given up";
    game.Tap("btnTryAgain");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsOpen("TrialResultPopup"));
    EXPECT_EQ(Trials().FreePermission(), free) << "A lost hearing costs nothing";

    WinHearing();
    EXPECT_TRUE(game.Shows("Justice Is Done"));
    const int cash = Cash();
    game.Tap("btnGet");
    EXPECT_EQ(Cash(), cash + 300);
    game.Until("MainPage");
    EXPECT_FALSE(Trials().IsTrialProcessing());
    EXPECT_EQ(Trials().FreePermission(), free - 1);
    EXPECT_EQ(Trials().CaseSucceed(), 1u);

    // Quitting at once keeps the whole settlement, the rank's count of cases included.
    Restart();
    EXPECT_EQ(Account().OfficerCase(), cases + 1);
    EXPECT_EQ(Trials().VitalTrialSucceed(), 1u);
    EXPECT_EQ(Trials().FreePermission(), free - 1);
    EXPECT_EQ(Trials().GetCaseProgressInCaseSet(1).CaseState, TrialCaseState::CaseInvestigating);
}

// From the moment a case is entered the hearing owns the screen: taps on the prison while its opening plays select no
// room, whose page would bring the main page back over the hearing when it closed.
TEST_F(TrialHearingTest, TheVerdictsRewardsStandWideApartUnlessThereAreThree) {
    using Type = TrialRewardType;
    for (const auto& [types, gap] : {std::pair{std::vector{Type::Cash, Type::Gem}, 80.0f},
                                     {std::vector{Type::Cash, Type::Gem, Type::Exp}, 10.0f}}) {
        std::vector<TrialReward> rewards;
        for (const Type type : types)
            rewards.push_back(TrialReward{.RewardType = type, .Amount = 5});
        const auto popup = UIManager::Instance()->OpenPage<TrialResultPopup>(UIPageID::TrialResultPopup);
        popup->SetDataSucc(true, "trial_result_won", rewards, {}, {}, 1);
        game.Wait(0.5);
        const auto rect = [&](const char* name) -> const Engine::RectTransform& {
            return *popup->Object().FindDescendant(name)->GetComponent<Engine::RectTransform>();
        };
        const Engine::RectTransform& row = rect("layoutReward");
        const float pixelsPerUnit = row.ScreenRect().Size().x / row.LocalRect().Size().x;
        EXPECT_NEAR((rect("rectGoldReward").ScreenRect().min.x - rect("rectMoneyReward").ScreenRect().max.x) /
                        pixelsPerUnit,
                    gap, 0.5f)
            << types.size() << " rewards";
        UIManager::Instance()->ClosePage(UIPageID::TrialResultPopup);
        game.Wait(0.5);
    }
}

TEST_F(TrialHearingTest, TapsOnThePrisonWhileACaseOpensSelectNoRoom) {
    OpenDocket();
    game.Tap("btnEnter");
    ASSERT_TRUE(Trials().IsTrialProcessing());
    game.Wait(0.5);
    int tapped = 0;
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Engine::Rect screen{Engine::Vec2(0), game.Host().screenSize};
    for (const auto& [id, room] : RoomInstanceManager::Current()->RoomInstanceMap()) {
        const Engine::Vec2 point(camera.WorldToScreenPoint(room->ArtInfo().BoundBox.Center()));
        const auto hit = Engine::Raycast(camera.ScreenPointToRay(point), Engine::LayerBit(kRoomLayer));
        if (!screen.Contains(point) || Engine::Inspect::HitTest(point).object || !hit ||
            hit->collider->GetComponentInParent<RoomInstance>() != room)
            continue;
        game.TapAt(point);
        game.Wait(0.1);
        ++tapped;
        EXPECT_FALSE(game.IsOpen("ItemUpgradePage") || game.IsOpen("RoomBuildPage")) << "Room " << id;
    }
    ASSERT_GT(tapped, 0) << "The court's opening shows some room of the prison";
    game.Until("TrialDialogueFlowPanel");
    EXPECT_FALSE(game.IsOpen("MainPage"));
}

// Painting the hearing's page in the frame that opens it, after the case's opening, was a hitch; the opening has time
// for it.
TEST_F(TrialHearingTest, TheHearingsPageIsPaintedAheadWhileTheCaseOpens) {
    OpenDocket();
    game.Tap("btnEnter");
    EXPECT_EQ(PaintedNotAheadOnOpening(UIPageID::TrialDialogueFlowPanel), 0);
}

// So was painting the list of cases in the frame that opened it, where nothing covers the wait: a tap opens it a few
// frames later.
TEST_F(TrialHearingTest, TheListOfCasesIsPaintedAheadFromTheTapThatOpensIt) {
    // The top bar's figures roll to the court's first hour, and the prison's clock, which paints a new figure now and
    // then, stands still.
    game.Until("MainPage");
    game.Wait(3);
    Engine::Time::SetScale(0);
    game.Tap("trialEntry");
    EXPECT_EQ(PaintedNotAheadOnOpening(UIPageID::TrialCasePanel), 0);
}

/// A guide that holds the game until `isDone`.
Engine::Routine GuideUntil(const bool* isDone) {
    TutorialManager& guides = *TutorialManager::Instance();
    guides.StartGuide(GuideId::ReleasePrisoner, GuideStep::Task_Start);
    co_await Engine::Until([isDone] { return *isDone; });
    guides.EndGuide();
}

// The list opens a few frames after the tap; a page that the player or the game opened in those frames, or a guide
// that began in them, stays on top, and the late list does not cover it. Once that has gone, a tap opens the list.
TEST_F(TrialHearingTest, AListOfCasesLateForWhatCameAfterItsTapStaysShut) {
    game.Until("MainPage");
    const auto entry =
        UIManager::Instance()->GetPage(UIPageID::MainPage)->Object().GetComponentInChildren<TrialMainPageEntry>();
    ASSERT_TRUE(entry);
    bool isGuideDone = false;
    const struct {
        const char* what;
        std::function<void()> come;
        std::function<bool()> isOnTop;
        std::function<void()> go;
    } cases[] = {
        {"the shop", [] { UIManager::Instance()->OpenPage(UIPageID::ShopPanel); },
         [] { return UIManager::Instance()->IsThisPageTopmost(UIPageID::ShopPanel); },
         [] { UIManager::Instance()->ClosePage(UIPageID::ShopPanel, false); }},
        {"a guide",
         [&isGuideDone] {
             isGuideDone = false;
             TutorialManager::Instance()->RunGuide(GuideId::ReleasePrisoner, GuideUntil(&isGuideDone));
         },
         [] { return UIManager::Instance()->IsMainScreenTopmost(); }, [&isGuideDone] { isGuideDone = true; }},
    };
    // What comes does so right after the button has started the list, before the list is painted.
    std::function<void()> afterTheTap;
    entry->GetComponent<Engine::Button>()->onClick.Add(entry.Get(), [&afterTheTap] {
        if (afterTheTap)
            afterTheTap();
    });
    for (const auto& [what, come, isOnTop, go] : cases) {
        SCOPED_TRACE(what);
        afterTheTap = come;
        game.Tap("trialEntry");
        game.Wait(2);
        EXPECT_FALSE(UIManager::Instance()->IsPageOpen(UIPageID::TrialCasePanel));
        EXPECT_TRUE(isOnTop());

        afterTheTap = nullptr;
        go();
        game.Wait(1);
        game.Tap("trialEntry");
        game.WaitUntil([] { return UIManager::Instance()->IsPageOpen(UIPageID::TrialCasePanel); }, "the list", 5);
        UIManager::Instance()->ClosePage(UIPageID::TrialCasePanel, false);
        game.Wait(1);
    }
}

// Once the court has been shown to the player, the drum on the main page's button beats, and a tap opens the docket
// rather than the hint that the court will sit soon.
TEST_F(TrialHearingTest, TheCourtButtonsDrumBeatsAndItsTapOpensTheDocket) {
    game.Until("MainPage");
    const auto entry =
        UIManager::Instance()->GetPage(UIPageID::MainPage)->Object().GetComponentInChildren<TrialMainPageEntry>();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsDrumBeating());
    game.Tap("trialEntry");
    game.Until("TrialCasePanel");
    EXPECT_FALSE(entry->IsHintShown());
}

// The second set asks for merit within a rank: before the rank its node names the rank, then the merit gathered,
// all of it.
TEST_F(TrialHearingTest, TheDocketTellsWhatOpensTheNextSet) {
    ASSERT_EQ(Set(2).UnlockConditions.UnlockLevel, 2);
    const int need = Set(2).UnlockConditions.CurrExp;
    ASSERT_GT(need, 10);
    const auto reopen = [&] {
        UIManager::Instance()->ClosePage(UIPageID::TrialCasePanel, false);
        OpenDocket();
    };
    OpenDocket();
    EXPECT_TRUE(game.Shows(Loc::GetText(TableManager::TbPrisonOfficerLevel().GetById(2).Name)));
    EXPECT_FALSE(game.Shows("Merit"));
    Account().DebugLevelUp(2);
    Account().AddExp(10);
    reopen();
    EXPECT_TRUE(game.Shows(Engine::Format("Merit 10/{0}", need)));
    Account().AddExp(need);
    reopen();
    EXPECT_TRUE(game.Shows(Engine::Format("Merit {0}/{1}", need + 10, need))) << "More than asked, as the top bar says";
    Account().DebugLevelUp(3);
    reopen();
    EXPECT_TRUE(game.Shows(Engine::Format("Merit {0}/{0}", need)));
}

TEST_F(TrialHearingTest, ASideCaseIsDoubledForAVideoAndALateVideoPaysNothingMore) {
    const int first = Trials().ActiveGeneralCaseList.front();
    OpenDocket();
    game.Tap("btnEnter#1");
    game.Until("TrialDialogueFlowPanel");
    ASSERT_EQ(Trials().CurrProcessGeneralCase()->Id, first);
    WinHearing();
    const int cash = Cash();
    WatchVideo("adButton");
    const int reward = General(first).RewardList.front().Amount;
    EXPECT_EQ(Cash(), cash + 2 * reward);
    game.Until("MainPage");
    EXPECT_EQ(Trials().GeneralCaseSucceed, 1u) << "Doubled, but counted once";
    EXPECT_THAT(Trials().ActiveGeneralCaseList, testing::Not(testing::Contains(first)));

    // A video that is granted only after the reward was collected pays nothing.
    game.Tap("trialEntry");
    game.Until("TrialCasePanel");
    game.Wait(0.5);
    game.Tap("btnEnter#1");
    WinHearing();
    const int before = Cash();
    Trials().OnCaseCloseSuccDouble(false);
    Trials().OnCaseCloseSuccGet();
    game.WaitUntil([&] { return game.Locate("getVideoReward").has_value(); }, "the video to play");
    game.Tap("getVideoReward");
    game.Wait(1);
    EXPECT_EQ(Trials().GeneralCaseSucceed, 2u);
    EXPECT_LT(Cash() - before, 2 * 200);
}

TEST_F(TrialHearingTest, AGivenUpSideCaseCostsAPermissionAndLeavesTheOffer) {
    const int free = Trials().FreePermission();
    const int first = Trials().ActiveGeneralCaseList.front();
    OpenDocket();
    game.Tap("btnEnter#1");
    ChooseWrong(); // The rash option.
    game.Until("TrialResultPopup");
    game.Tap("btnNo");
    game.Until("MainPage");
    EXPECT_EQ(Trials().FreePermission(), free - 1);
    EXPECT_EQ(Trials().CaseSucceed(), 0u);
    EXPECT_NE(Trials().ActiveGeneralCaseList.front(), first);
    EXPECT_EQ(Trials().ActiveGeneralCaseList.size(),
              static_cast<std::size_t>(TrialConfig::Instance().GeneralCaseActiveCount));
}

TEST_F(TrialHearingTest, TheNightCourtGoesStraightIntoItsCaseUnderTheUnderworldsLook) {
    Account().DebugLevelUp(3);
    for (const auto& c : Set(1).CaseList)
        Trials().SetVitalCasePass(1, c.Id);
    SetClock(22, 59);
    game.WaitUntil(
        [] { return Trials().CheckIsInTrialTime(false) && Trials().TimeState() == TrialTimeState::HellTrial; },
        "the night court " + testing::PrintToString(game.Pages()), 20);
    ASSERT_TRUE(Trials().CheckIsHellCaseAvaliable());
    game.Tap("trialEntry");
    game.Until("TrialDialogueFlowPanel");
    EXPECT_TRUE(Trials().IsCurrHellCase());
    EXPECT_TRUE(DayNightManager::Current()->HellEnbale());
    WinHearing();
    game.Tap("btnGet");
    game.Until("MainPage");
    EXPECT_FALSE(DayNightManager::Current()->HellEnbale());
    EXPECT_EQ(Trials().VitalCaseSucceed, 1u);
}

} // namespace
} // namespace Gaolwick

namespace Gaolwick {
namespace {

class TrialConsoleTest : public TrialFixture {};

// What the debug console's court page and buttons call.
TEST_F(TrialConsoleTest, CasesAreCompletedAtOnceAndAnyInvestigationCanBeEntered) {
    OpenCourt();
    const int cases = AccountManager::Instance()->OfficerCase();
    const int free = Trials().FreePermission();
    Trials().DebugCompleteCurrVitalCase();
    Trials().DebugCompleteCurrVitalCase();
    EXPECT_EQ(Trials().GetCaseProgressInCaseSet(1).CaseData->Id, 1003) << "The day's mark does not stop the second";
    EXPECT_EQ(Trials().VitalCaseSucceed, 2u);
    EXPECT_EQ(AccountManager::Instance()->OfficerCase(), cases + 2);
    EXPECT_EQ(Trials().FreePermission(), free);
    EXPECT_TRUE(std::ranges::none_of(Trials().Court().Litigants(), [](const auto& actor) {
        return actor && (actor->CaseID == 1001 || actor->CaseID == 1002);
    })) << "The litigants of completed cases are gone";

    Trials().Start(Trials().EnterMiniGameDebug(3));
    SolveInvestigation();
    game.Until("MainPage");
    EXPECT_FALSE(Trials().IsTrialProcessing());
}

} // namespace
} // namespace Gaolwick
