// The guides that come after the first hour, followed by touches alone: the way into the second prison, the collected
// jailers and their first mission, and the screens of the first spot-the-difference and card games.
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "game/config/records/officer_records.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/game_test.h"
#include "game/prison/level/game_level_manager.h"
#include "game/tutorial/tutorial_canvas.h"
#include "game/tutorial/tutorial_config.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {
namespace {

TutorialManager& Tutorial() {
    return *TutorialManager::Instance();
}

bool IsWithin(const Engine::SceneObject& object, const Engine::SceneObject& page) {
    for (const Engine::SceneObject* at = &object; at; at = at->Parent().Get())
        if (at == &page)
            return true;
    return false;
}

class LaterGuides : public GameTest {
protected:
    /// Every guide but these is done, the warden holds that rank with its reward taken, and the game is taken up again
    /// with the guides on.
    void ResumeAtRank(int officerLevel, std::initializer_list<GuideId> ahead) {
        Tutorial().EnableTutorial = true;
        for (const GuideId guide : Engine::EnumValues<GuideId>())
            if (std::ranges::find(ahead, guide) == ahead.end()) {
                Tutorial().StartGuide(guide, GuideStep::Task_Start);
                Tutorial().EndGuide();
            }
        AccountManager::Instance()->DebugLevelUp(officerLevel);
        AccountManager::Instance()->SetLevelUpCash(officerLevel);
        const int saves = RecordManager::Current()->SaveCount();
        game.WaitUntil([&] { return RecordManager::Current()->SaveCount() > saves; }, "a save", 300);
        SetTutorialSwitch(true);
        Restart();
        SetTutorialSwitch(false);
    }

    void ExpectTheGameGoesOn() {
        EXPECT_FALSE(TutorialManager::IsGuideRunning());
        EXPECT_GT(AppUtil::TimeScale(), 0) << "The game runs again";
        EXPECT_FALSE(RecordManager::Current()->InTransaction()) << "and saves again";
    }
};

TEST_F(LaterGuides, TheRankOfTheSecondPrisonLeadsTheWardenIntoIt) {
    ResumeAtRank(TutorialConfig::Instance().SwitchMap_level, {GuideId::SwitchMap});
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::SwitchMap); }, "the switch-map guide", 30);
    game.FollowGuides();
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::SwitchMap));
    EXPECT_EQ(GameLevelManager::Instance()->CurrentGameLevelId, 2);
    ExpectTheGameGoesOn();
}

// The guide draws its jailer, raises him four levels with the cash that it hands out, and sends him on the first of
// the two missions that it lays; the second, which asks for wits, waits.
TEST_F(LaterGuides, TheCollectedJailersGuideSendsItsDrawnJailerOnTheFirstMission) {
    ResumeAtRank(TutorialConfig::Instance().HoldJailer_UnlockLevel, {GuideId::HoldJailer});
    const TutorialConfig& config = TutorialConfig::Instance();
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::HoldJailer); }, "the collected-jailer guide",
                   30);
    game.FollowGuides();
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::HoldJailer));

    const auto* jailer = HoldJailerManager::Instance()->FindDetail(config.HoldJailer_GachaJailerID);
    ASSERT_TRUE(jailer);
    EXPECT_EQ((*jailer)->Record->Level, 5) << "Drawn at the first level and raised four";
    const DispatchManager& dispatch = *DispatchManager::Instance();
    const auto first = dispatch.GetDispatchRecord(1);
    const auto second = dispatch.GetDispatchRecord(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->StageType, DispatchStageType::Dispatching);
    EXPECT_EQ(first->HoldJailerUsed, std::vector{config.HoldJailer_GachaJailerID});
    EXPECT_EQ(second->StageType, DispatchStageType::NotStarted);
    EXPECT_TRUE(second->IsSpecialReward);
    EXPECT_TRUE(second->PropertyRequire.Contains(HoldJailerPropertyType::IQ));
    EXPECT_EQ(dispatch.DispatchStock(), dispatch.StockMax());
    ExpectTheGameGoesOn();
}

// Its finger points at controls with words all round them: a heading over the shop's draw, the book's line over its
// first jailer, the figures over the team's slots and over the send button, the jailer's figures over his level-up
// button. The hand lies where it hides none of the words of the control's page.
TEST_F(LaterGuides, TheCollectedJailersGuidesFingerHidesNoWordsOfThePage) {
    ResumeAtRank(TutorialConfig::Instance().HoldJailer_UnlockLevel, {GuideId::HoldJailer});
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::HoldJailer); }, "the collected-jailer guide",
                   30);
    int looked = 0;
    for (int touch = 0; TutorialManager::IsGuideRunning(GuideId::HoldJailer); ++touch) {
        ASSERT_LT(touch, 200) << "The guide never ended";
        for (int frame = 0; frame < 600 && !game.GuideTouch(); ++frame)
            game.Frame();
        game.Wait(0.3);
        const Engine::Ref<TutorialInputManager> input = TutorialInputManager::Instance();
        ASSERT_TRUE(input);
        for (const Engine::Ref<TutorialButton>& button : input->Buttons()) {
            if (!button || !button->Object().IsActiveInHierarchy() || !button->Target)
                continue;
            for (const char* side : {"Up", "Down", "Left", "Right"}) {
                const Engine::Ref<Engine::SceneObject> finger =
                    button->Object().Find(std::string("FingerUi_Root/") + side);
                if (!finger || !finger->IsActiveInHierarchy())
                    continue;
                const Engine::Rect hand = finger->Find("Hand")->GetComponent<Engine::RectTransform>()->ScreenRect();
                for (const UIPageID id : UIManager::Instance()->GetAllOpenedPageIDHistory()) {
                    const UIManager::Page page = UIManager::Instance()->GetPage(id);
                    if (!page || !page->Object().IsActiveInHierarchy() || !IsWithin(*button->Target, page->Object()))
                        continue;
                    for (const Engine::Ref<Engine::Text>& label :
                         page->Object().GetComponentsInChildren<Engine::Text>()) {
                        if (label->GetText().empty() || !label->Object().IsActiveInHierarchy())
                            continue;
                        // The middle of the label, where its words are, whatever room its rectangle leaves round them.
                        const Engine::Rect all = label->Rectangle().ScreenRect();
                        const Engine::Vec2 quarter = all.Size() / 4.0f;
                        EXPECT_TRUE(hand.Intersection({all.min + quarter, all.max - quarter}).IsEmpty())
                            << "The finger on " << button->Target->Name() << " hides \"" << label->GetText() << "\"";
                    }
                }
                ++looked;
            }
        }
        game.FollowGuides(1);
    }
    EXPECT_GT(looked, 0);
}

// The rank that opens the collected jailers' guide is saved before the guide begins, though the guide saves nothing
// until it ends: a game quit in the guide keeps the promotion and its reward, and offers the guide again.
TEST_F(LaterGuides, APromotionThatOpensAGuideIsKeptByAGameQuitInTheGuide) {
    const int rank = TutorialConfig::Instance().HoldJailer_UnlockLevel;
    ResumeAtRank(rank - 1, {GuideId::HoldJailer});
    AccountManager& account = *AccountManager::Instance();
    const PrisonOfficerLevelInfo& needs = account.CurrentLevelInfo();
    account.AddExp(needs.Exp);
    account.AddOfficerPrisonerMoralize(needs.PrisonerNeeded);
    for (int heard = 0; heard < needs.CaseNeeded; ++heard)
        account.AddOfficerCase();
    const int gems = account.Gem();
    ASSERT_TRUE(account.CanLevelUp());
    account.LevelUp();
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::HoldJailer); }, "the guide", 30);

    SetTutorialSwitch(true);
    Restart();
    SetTutorialSwitch(false);
    EXPECT_EQ(AccountManager::Instance()->OfficerLevel(), rank);
    EXPECT_GT(AccountManager::Instance()->Gem(), gems) << "The promotion's reward stays";
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::HoldJailer); }, "the guide again", 30);
}

// The first game of each kind explains its screen with tips, one after another, each confirmed.
TEST_F(LaterGuides, TheFirstSpotTheDifferenceAndCardGamesExplainTheirScreens) {
    Tutorial().EnableTutorial = true;
    for (const GuideId guide : Engine::EnumValues<GuideId>())
        if (guide != GuideId::SpotIt && guide != GuideId::PlayCards) {
            Tutorial().StartGuide(guide, GuideStep::Task_Start);
            Tutorial().EndGuide();
        }
    OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
    for (const auto& [kind, guide, tips] : {std::tuple{OfficialEventType::SpotIt, GuideId::SpotIt, 3},
                                            std::tuple{OfficialEventType::PlayCards, GuideId::PlayCards, 4}}) {
        ASSERT_TRUE(host.EnterRandomGame(kind));
        game.WaitUntil([guide] { return TutorialManager::IsGuideRunning(guide); }, Engine::EnumName(guide), 30);
        std::set<std::string> shown;
        for (int touch = 0; TutorialManager::IsGuideRunning(guide); ++touch) {
            ASSERT_LT(touch, 20) << Engine::EnumName(guide) << " did not end";
            const auto tip = TutorialTipManager::Instance();
            ASSERT_TRUE(tip->IsWaiting()) << Engine::EnumName(guide) << " waits on nothing but its tips";
            shown.emplace(tip->Text());
            game.TapAt(*Engine::Inspect::PressPoint(tip->ConfirmButton()->Object()));
            game.Wait(0.3);
        }
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(tips)) << Engine::EnumName(guide);
        EXPECT_TRUE(TutorialManager::IsGuideCompleted(guide));
        host.StartExitGame();
        game.WaitUntil([&host] { return host.State == OfficialBusinesState::Activation; }, "the way back", 10);
    }
    ExpectTheGameGoesOn();
}

} // namespace
} // namespace Gaolwick
