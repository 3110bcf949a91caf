// A new game in the first prison, with the court's manager at hand.
#pragma once

#include "../../prison/inmates/prisoners_fixture.h"

#include "game/config/table_manager.h"
#include "game/features/trial/pages/trial_dialogue_flow_panel.h"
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

    /// Taps the option of that place among those offered, once they are.
    void Pick(int index) {
        const std::string name = index == 0 ? std::string("OptionBubble") : "OptionBubble#" + std::to_string(index);
        game.WaitUntil(
            [&] {
                const auto page =
                    UIManager::Instance()->GetPage<TrialDialogueFlowPanel>(UIPageID::TrialDialogueFlowPanel);
                return page && page->IsOptionOpen() && game.Locate(name);
            },
            "the options", 60);
        game.Tap(name);
        game.Wait(0.1);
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
