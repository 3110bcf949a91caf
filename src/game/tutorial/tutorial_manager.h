// Not built yet: the guides that lead a new player through the game.
// The tutorial is switched off, so every guide counts as completed, none ever runs, and the triggers do nothing.
#pragma once

#include "engine/tasks/routine.h"
#include "game/framework/save/unbuilt_feature.h"

namespace Gaolwick {

/// Steps are compared by number, across guides.
enum class GuideStep : int {
    Simulation_Start,
    Simulation_WaitCarriage,
    Trial_Start,
    Penalty_Start,
    Comic_Start,
    WoodAndWater_Start,
    SwitchMap_Start,
    OfficerLevelUp_Start,
    Task_Start,
    OfficialBusiness_Start,
    OfficialBusiness_Success,
    OfficialBusiness_Fail,
    SpotIt,
    WhackMole,
    PlayCards,
    PrisonEvent,
    ReleasePrisoner,
    HoldJailer
};

class TutorialManager : public UnbuiltFeature<TutorialManager, &GameRecord::CompletedGuide,
                                              &GameRecord::GuideCompleteDay, &GameRecord::WhackMoleGuideCompleted> {
public:
    static constexpr bool EnableTutorial = false;

    static bool IsGuideCompleted(GuideId) { return !EnableTutorial; }
    static bool IsGuideRunning() { return false; }
    static bool IsGuideRunning(GuideId) { return false; }
    /// Whether the running guide has come that far.
    static bool IsGuideStepCompleted(GuideStep) { return false; }
    /// False while a guide holds the prison still.
    static bool ShouldSimulateAI() { return true; }

    void OnEnterGameLevelPost() {}
    /// The prison-event guide's staged fight has begun.
    void EventGuideContinue() {}

    // Each starts its guide when the guide's conditions hold.
    void TryStartGuide_Comic() {}
    void TryStartGuide_Simulation() {}
    void TryStartGuide_WoodAndWater() {}
    void TryStartGuide_Task() {}
    void TryStartGuide_PrisonEvent() {}
    void TryStartGuide_SpotIt() {}
    void TryStartGuide_ReleasePrisoner() {}
    void TryStartGuide_OfficerLevelUp() {}
    void TryStartGuide_HoldJailer() {}
    Engine::Routine TryStartGuide_SwitchMap() { co_return; }
};

} // namespace Gaolwick
