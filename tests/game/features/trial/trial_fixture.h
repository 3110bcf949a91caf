// A new game in the first prison, with the court's manager at hand.
#pragma once

#include "../../prison/inmates/prisoners_fixture.h"

#include "dev/court_reading.h"
#include "engine/render/camera.h"
#include "game/config/table_manager.h"
#include "game/features/trial/minigames/clue_objects.h"
#include "game/features/trial/pages/trial_dialogue_flow_panel.h"
#include "game/features/trial/pages/trial_entry.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

#include <string>

namespace Gaolwick {

class TrialFixture : public PrisonersFixture {
protected:
    void SetUp() override {
        PrisonersFixture::SetUp();
        // The base clears every alarm of the clock, the court's among them.
        Trials().OnExitGameLevel();
        Trials().RegisterTimeListener();
        Trials().InitTrialEntry();
        Trials().Court().InitCinematic();
        // Hearings go at the pace of a player, so that no hour's pay falls between a reward and its check.
        AppUtil::ScaleTime(1);
    }

    static TrialManager& Trials() { return *TrialManager::Instance(); }
    static const VitalCaseSetData& Set(int id) { return TableManager::TbTrialVitalCaseSet().GetById(id); }
    static const TrialGeneralCaseData& General(int id) { return TableManager::TbTrialGeneralCase().GetById(id); }
    static void Save() { const ScopedTransaction transaction(ETransactionName::TrialCaseDataChange); }

    /// Lets the day court open, by its alarm.
    void OpenCourt() {
        SetClock(6, 59);
        game.WaitUntil(
            [] { return Trials().CheckIsInTrialTime(true) && Trials().TimeState() == TrialTimeState::NormalTrial; },
            "the court to open", 20);
    }

    void OpenDocket() {
        game.Tap("trialEntry");
        game.Until("TrialCasePanel");
        game.Wait(0.5);
    }

    /// The running investigation.
    static Engine::Ref<TrialMiniGameCollectClue> Hunt() {
        return Trials().CurrMiniGame().As<TrialMiniGameCollectClue>();
    }

    /// Puts that side case first on the docket, opens it, and takes the right option, which searches.
    void SearchInSideCase(int caseId) {
        Trials().ActiveGeneralCaseList.insert(Trials().ActiveGeneralCaseList.begin(), caseId);
        OpenDocket();
        game.Tap("btnEnter#1");
        game.Until("TrialDialogueFlowPanel");
        ChooseRight();
        game.Until("TrialMiniGamePanel");
        ASSERT_TRUE(Hunt());
    }

    /// Drags the court house into view if need be, and taps its hall.
    void TapCourtHouse() {
        const Engine::Ref<TrialEntry> entry = Trials().Entry();
        ASSERT_TRUE(entry) << "The prison has no court house";
        const Engine::Vec2 screen = game.Host().screenSize;
        for (int drags = 0; drags < 8; ++drags) {
            const Engine::Vec3 hall = entry->Object().Position() + Engine::Vec3{0, 2, 1};
            const Engine::Vec2 point(Engine::Camera::Main()->WorldToScreenPoint(hall));
            // Clear of the bars at the top and the bottom and of the buttons at the right.
            if (point.x > 40 && point.x < screen.x - 160 && point.y > 320 && point.y < screen.y - 300) {
                game.TapAt(point);
                return;
            }
            const Engine::Vec2 middle = screen * 0.5f;
            game.Drag(point, point + glm::clamp(middle - point, screen * -0.4f, screen * 0.4f), 0.8);
            game.Wait(0.5);
        }
        FAIL() << "The court house could not be brought into view";
    }

    /// Taps, once options are offered, one that leads to the won verdict, as a player who has read the case would.
    void ChooseRight() { game.ChooseOption(Dev::Choice::Win); }
    /// Taps one that loses the case at once.
    void ChooseWrong() { game.ChooseOption(Dev::Choice::Lose); }
    /// Taps one that leads into a search.
    void ChooseSearch() { game.ChooseOption(Dev::Choice::Search); }

    /// Chooses right, and searches what the hearing sends the player to search, until the verdict is given.
    void WinHearing() {
        for (int offers = 0; offers < 20; ++offers) {
            game.WaitUntil(
                [&] {
                    return game.TakesInput("TrialResultPopup") || Trials().IsMiniGameProcessing() ||
                           Dev::PlaceToChoose(Dev::Choice::Win).has_value();
                },
                "an option, a search or the verdict", 60);
            if (game.TakesInput("TrialResultPopup"))
                return;
            if (Trials().IsMiniGameProcessing())
                SolveInvestigation();
            else
                ChooseRight();
        }
        FAIL() << "The hearing goes on and on";
    }

    /// Chooses right until the hearing sends the player to search.
    void ChooseRightUntilSearch() {
        for (int offers = 0; offers < 20; ++offers) {
            game.WaitUntil(
                [&] { return Trials().IsMiniGameProcessing() || Dev::PlaceToChoose(Dev::Choice::Win).has_value(); },
                "an option or a search", 60);
            if (Trials().IsMiniGameProcessing())
                return;
            ChooseRight();
        }
        FAIL() << "The hearing sends nobody to search";
    }

    /// Finds every clue of the running investigation by tapping it, and goes back to the hearing.
    void SolveInvestigation() {
        game.Until("TrialMiniGamePanel");
        const auto hunt = Hunt();
        ASSERT_TRUE(hunt);
        for (const auto& clue : hunt->Clues()) {
            if (clue->TriggerCount() > 0)
                continue;
            game.TapWorld(clue->Object().Position());
            game.Until("TrialMiniGameCluePopup");
            game.Tap("btnClueConfirm");
            game.Wait(0.3);
        }
        LeaveInvestigation();
    }

    void LeaveInvestigation() {
        game.Until("TrialMiniGameResultPopup");
        game.Tap("btnCloseCase");
        game.WaitUntil([] { return !Trials().IsMiniGameProcessing(); }, "the way back to the hearing", 20);
    }

    /// Watches the video that the button offers.
    void WatchVideo(std::string_view button) {
        game.WaitUntil([&] { return game.Locate(button).has_value(); }, "a video to be ready", 120);
        game.Tap(button);
        game.WaitUntil([&] { return game.Locate("getVideoReward").has_value(); }, "the video to play");
        game.Tap("getVideoReward");
        game.Wait(0.5);
    }

    /// Wins the current case of a set, as the settlement of a hearing records it.
    static void Win(int setId) {
        const VitalCaseSetData& set = Set(setId);
        Trials().RecordCaseProgress(set, *Trials().GetCaseProgressInCaseSet(setId).CaseData);
    }
};

} // namespace Gaolwick
