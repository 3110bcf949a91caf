// The penalty guide on a fight in a built prison: a turnkey comes to stand over it, the attacker is punished with the
// county's instrument, and the turnkey goes. A game quit in the middle of it runs it again, with nothing else lost.
#include "engine/core/time.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/inmates/discipline_fixture.h"
#include "game/prison/inmates/fights/fight_context.h"
#include "game/tutorial/tutorial_canvas.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {
namespace {

class PenaltyGuideTest : public DisciplineFixture {
protected:
    void SetUp() override {
        DisciplineFixture::SetUp();
        BuildEverything();
        AdmitSeveral(2);
        TutorialManager& tutorial = *TutorialManager::Instance();
        tutorial.EnableTutorial = true;
        // The opening is over, and fights break out once the first incident and the first hearing have been shown.
        for (const auto& [guide, step] : {std::pair(GuideId::Simulation, GuideStep::Simulation_Start),
                                          std::pair(GuideId::PrisonEvent, GuideStep::PrisonEvent),
                                          std::pair(GuideId::Trial, GuideStep::Trial_Start)}) {
            tutorial.StartGuide(guide, step);
            tutorial.EndGuide();
        }
        CloseSignIn();
    }

    /// It comes after the first incident, and at each entry.
    void CloseSignIn() {
        game.Wait(2);
        if (game.IsOpen("SevenDaysPage"))
            game.Tap("btnClose");
    }

    /// Touches what the guide asks for until it ends.
    void FollowToItsEnd(const std::function<void()>& eachTouch = {}) {
        for (int frames = 0; TutorialManager::IsGuideRunning(GuideId::Penalty); ++frames) {
            ASSERT_LT(frames, 20'000) << "The guide never ended";
            if (eachTouch)
                eachTouch();
            if (game.GuideTouch())
                game.FollowGuides(1);
            else
                game.Frame();
        }
    }

    static int Instruments() {
        return AccountManager::Instance()
            ->GetTortureInstrumentState(TutorialConfig::Instance().Penalty_TortureInstrumentId)
            .Count;
    }

    /// A fight breaks out, and the guide begins once the attacker has reached his victim.
    void StartFightAndGuide() {
        ASSERT_TRUE(Manager().TriggerFightEvent().Beater);
        Until([] { return TutorialManager::IsGuideRunning(GuideId::Penalty); }, "the penalty guide");
    }
};

TEST_F(PenaltyGuideTest, ATurnkeyStandsOverTheFightUntilTheAttackerIsPunishedAndThenGoes) {
    const int instruments = Instruments();
    const std::size_t jailers = Jailers().AllJailer().size();
    StartFightAndGuide();
    bool wasWaiting = false;
    bool wasPrisonersPageTold = false;
    bool wasPrisonersPageMasked = false;
    FollowToItsEnd([&] {
        if (!FightContext::List().empty() && FightContext::List().front()->RemainingFightProcessTime)
            wasWaiting = true;
        if (UIManager::Instance()->IsPageOpen(UIPageID::PrisonersPage) && TutorialDialogManager::Instance()->IsOpen()) {
            wasPrisonersPageTold = true;
            wasPrisonersPageMasked |= TutorialMaskManager::Instance()->IsShown();
        }
    });

    EXPECT_TRUE(wasWaiting) << "The turnkey reached the fight, which then waited for the warden";
    EXPECT_TRUE(wasPrisonersPageTold);
    EXPECT_FALSE(wasPrisonersPageMasked) << "The prisoners page is told of with no hole left where its button was";
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::Penalty));
    EXPECT_TRUE(FightContext::List().empty()) << "The punishment ended the fight";
    EXPECT_EQ(Instruments(), instruments) << "The county's instrument was given and used";
    EXPECT_EQ(Jailers().AllJailer().size(), jailers) << "The turnkey is gone";
    EXPECT_GT(Engine::Time::Scale(), 0);
    EXPECT_FALSE(RecordManager::Current()->InTransaction());
}

TEST_F(PenaltyGuideTest, AGameQuitInItRunsItAgainWithNothingElseLost) {
    const int instruments = Instruments();
    StartFightAndGuide();
    const int cash = AccountManager::Instance()->CurrLevelCash();
    for (int touch = 0; Instruments() == instruments; ++touch) {
        ASSERT_LT(touch, 100) << "The guide never handed out its instrument";
        game.FollowGuides(1);
    }

    SetTutorialSwitch(true);
    Restart();
    SetTutorialSwitch(false);
    CloseSignIn();
    EXPECT_FALSE(TutorialManager::IsGuideCompleted(GuideId::Penalty));
    EXPECT_EQ(Instruments(), instruments) << "Nothing that the guide did was saved";
    EXPECT_EQ(AccountManager::Instance()->CurrLevelCash(), cash) << "and nothing from before it is lost";
    EXPECT_TRUE(FightContext::List().empty());

    StartFightAndGuide();
    FollowToItsEnd();
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::Penalty));
}

// The secretary speaks over the outcome of the punishment: neither her box nor her portrait hides its panel, where the
// prisoner answers.
TEST_F(PenaltyGuideTest, TheDialogOverTheOutcomeLeavesItsPanelInSight) {
    StartFightAndGuide();
    const Engine::Ref<TutorialDialogManager> dialog = TutorialDialogManager::Instance();
    const Engine::SceneObject& frame = *dialog->Object().Find("Frame");
    const auto rectOf = [](const Engine::SceneObject& root, std::string_view path) {
        return root.Find(path)->GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    int looked = 0;
    FollowToItsEnd([&] {
        const Engine::Ref<UIPage> outcome = UIManager::Instance()->GetPage(UIPageID::PenaltyResultWindow);
        if (!dialog->IsOpen() || !outcome || !outcome->Object().IsActiveInHierarchy() || looked > 0)
            return;
        game.Wait(0.5);
        ++looked;
        const Engine::Rect body = rectOf(outcome->Object(), "MidLayer/midLayerRect/Body");
        EXPECT_TRUE(rectOf(frame, "Box").Intersection(body).IsEmpty()) << "The box hides the outcome";
        for (const char* portrait : {"NPCImage_Left", "NPCImage_Right", "NPCImage_Middle"})
            if (frame.Find(portrait)->IsActiveInHierarchy()) {
                EXPECT_TRUE(rectOf(frame, portrait).Intersection(body).IsEmpty()) << "The portrait hides the outcome";
            }
    });
    EXPECT_EQ(looked, 1) << "The guide never spoke over the outcome";
}

} // namespace
} // namespace Gaolwick
