// The guides of official business's games: each kind of mole explained once, and the guide that hands out the first
// tasks.
#include "engine/core/format.h"
#include "engine/render/renderer.h"
#include "engine/ui/inspect.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/pages/official_business_page.h"
#include "game/features/official_business/whack_mole/mole.h"
#include "game/features/official_business/whack_mole/whack_mole_level.h"
#include "game/features/official_business/whack_mole/whack_mole_ui.h"
#include "game/framework/language/loc.h"
#include "game/framework/save/game_record.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/tutorial/guide_fixture.h"
#include "game/tutorial/tutorial_canvas.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {
namespace {

// Each kind of mole is explained the first time one stays up, with the seconds that it gives or takes, or else the hits
// that it needs; the next of its kind is not.
TEST_F(UnguidedGame, EachKindOfMoleIsExplainedOnceWithWhatItGivesTakesOrNeeds) {
    Tutorial().EnableTutorial = true;
    OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
    ASSERT_TRUE(host.EnterRandomGame(OfficialEventType::WhackMole));
    game.WaitUntil([&] { return host.CurrentProcesssEvent() != nullptr; }, "the game");
    std::set<std::string> expected;
    for (const Cfg::Gaolwick::Mole* mole : host.CurrentProcesssEvent()->WhackMoleLevelInfo->MoleList_Ref) {
        const std::string_view term = mole->RewardTime > 0   ? Tutorial().WhackMoleAddTimeTipIdt
                                      : mole->RewardTime < 0 ? Tutorial().WhackMoleRemoveTimeTipIdt
                                                             : Tutorial().WhackMoleDefaultTipIdt;
        const int number = mole->RewardTime != 0 ? static_cast<int>(mole->RewardTime) : mole->Hp;
        expected.insert(Engine::Format(Loc::GetText(term), Loc::GetText(mole->NameIdt), number));
    }
    std::vector<std::string> shown;
    for (double played = 0; played < 50; played += 0.2) {
        if (const auto tip = TutorialTipManager::Instance(); tip->IsWaiting()) {
            shown.emplace_back(tip->Text());
            // The frame takes in the whole mole standing out of its hole, its head too.
            const Engine::Ref<WhackMoleLevel> level = host.CurrentGameLevel()->GetComponent<WhackMoleLevel>();
            for (const HoleState& hole : level->Holes())
                if (hole.CurrentMole && hole.CurrentMole->State == MoleState::Stay) {
                    const Engine::Rect body =
                        TutorialUtility::ToWorldRect(*Engine::RendererBounds(hole.CurrentMole->Object()));
                    const std::vector<Engine::Rect> holes = TutorialMaskManager::Instance()->Holes();
                    ASSERT_EQ(holes.size(), 1U);
                    EXPECT_GE(holes[0].max.y + 1, body.max.y) << shown.back();
                }
            game.TapAt(*Engine::Inspect::PressPoint(tip->ConfirmButton()->Object()));
        }
        game.Wait(0.2);
    }
    ASSERT_GT(shown.size(), 1U) << "Moles of more than one kind came up";
    for (const std::string& text : shown)
        EXPECT_TRUE(expected.contains(text)) << text;
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size()) << "No kind is explained twice";
    EXPECT_FALSE(TutorialManager::IsGuideRunning());
}

// Whack-a-mole's guide is done when every kind of mole has been explained, and not before.
TEST_F(UnguidedGame, WhackMoleIsCompletedOnceEveryKindOfMoleHasBeenExplained) {
    GameRecord record;
    Tutorial().Save(record);
    record.version = GameRecordVersion::GlobalTimeToLeveTime;
    record.WhackMoleGuideCompleted.clear();
    for (const Cfg::Gaolwick::Mole& mole : TableManager::TbMoles().DataList()) {
        Tutorial().Load(record);
        EXPECT_FALSE(TutorialManager::IsGuideCompleted(GuideId::WhackMole))
            << record.WhackMoleGuideCompleted.size() << " kinds explained";
        record.WhackMoleGuideCompleted.push_back(mole.Id);
    }
    Tutorial().Load(record);
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::WhackMole));
}

class OfficialBusinessGuide : public UnguidedGame {
protected:
    struct Told {
        std::vector<std::string> lines;
        /// What was bright while the last line showed, and where the time left on the first task waiting stood.
        std::vector<Engine::Rect> holesOfTheLastLine;
        std::optional<Engine::Rect> timeLeft;
    };

    /// Follows the guide into the first task's game, which the player leaves halfway or lets run out, and on to its
    /// end.
    Told FollowIt(bool isLeftHalfway) {
        Tutorial().EnableTutorial = true;
        for (const GuideId guide : Engine::EnumValues<GuideId>())
            if (guide != GuideId::OfficialBusiness && guide != GuideId::WhackMole) {
                Tutorial().StartGuide(guide, GuideStep::Task_Start);
                Tutorial().EndGuide();
            }
        SimGameTimer::Instance()->SetPlayedTime(SimGameTimer::Instance()->PlayedTime() + 24 * 3600);
        game.WaitUntil([] { return Tutorial().TryStartGuide_OfficialBusiness(); }, "official business's guide");
        OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
        EXPECT_EQ(host.CurrentEvents.size(), 2U) << "It hands out the first tasks";

        Told told;
        for (int touch = 0; host.State != OfficialBusinesState::Processing; ++touch) {
            if (touch == 40) {
                ADD_FAILURE() << "The guide never sent the player into the task's game";
                return told;
            }
            game.FollowGuides(1);
        }
        if (isLeftHalfway) {
            host.StartExitGame();
        } else {
            const auto settled = [&host] {
                const auto level = host.CurrentGameLevel();
                const auto whack = level ? level->GetComponent<WhackMoleLevel>() : nullptr;
                return whack && whack->GameUi()->Settlement()->SettlementState == WhackMoleSettlementState::Waiting;
            };
            for (double played = 0; !settled(); played += 0.5) {
                if (played > 120) {
                    ADD_FAILURE() << "The task's game never ran out";
                    return told;
                }
                if (game.GuideTouch())
                    game.FollowGuides(1);
                else
                    game.Wait(0.5);
            }
            game.Wait(0.5);
            game.Tap("SettlementExitBtn");
        }
        for (int touch = 0; TutorialManager::IsGuideRunning(GuideId::OfficialBusiness); ++touch) {
            if (touch == 80) {
                ADD_FAILURE() << "The guide did not end";
                return told;
            }
            game.FollowGuides(1);
            game.Wait(0.2);
            const TutorialDialogManager& dialog = *TutorialDialogManager::Instance();
            if (!dialog.IsOpen() || dialog.IsTyping())
                continue;
            told.lines.emplace_back(dialog.Shown());
            if (told.lines.back() == Loc::GetText("guide_business_7")) {
                told.holesOfTheLastLine = TutorialMaskManager::Instance()->Holes();
                const auto page = UIManager::Instance()->GetPage<OfficialBusinessPage>(UIPageID::OfficialBusinessPage);
                if (const auto cell = page ? page->GetFirstCell() : nullptr)
                    told.timeLeft = PartOf<Engine::RectTransform>(*cell, "Rewards/Timeout")->ScreenRect();
            }
        }
        EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::OfficialBusiness));
        return told;
    }
};

// Official business's guide hands out the first tasks and sends the player into the first one's game. One who leaves it
// halfway is told that it went wrong, and is shown the time left on the task, which still waits.
TEST_F(OfficialBusinessGuide, TellsOfAFailureWhenItsTaskIsLeftHalfway) {
    const Told told = FollowIt(true);
    EXPECT_THAT(told.lines, testing::Contains(Loc::GetText("guide_business_6_fail")));
    EXPECT_THAT(told.lines, testing::Not(testing::Contains(Loc::GetText("guide_business_6_success"))));
    ASSERT_TRUE(told.timeLeft);
    EXPECT_EQ(told.holesOfTheLastLine, std::vector{*told.timeLeft});
}

// A game that runs out takes its task away; the time left is then shown on the next task.
TEST_F(OfficialBusinessGuide, ShowsTheTimeLeftOnTheNextTaskWhenTheFirstIsLost) {
    const Told told = FollowIt(false);
    EXPECT_THAT(told.lines, testing::Contains(Loc::GetText("guide_business_6_fail")));
    EXPECT_EQ(OfficialBusinessManager::Instance()->CurrentEvents.size(), 1U) << "The lost task is gone";
    ASSERT_TRUE(told.timeLeft) << "A task still waits";
    EXPECT_EQ(told.holesOfTheLastLine, std::vector{*told.timeLeft});
}

} // namespace
} // namespace Gaolwick
