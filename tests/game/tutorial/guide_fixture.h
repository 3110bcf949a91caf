// A game whose guides are off until a test turns them on, so that a test starts the guide that it looks at.
#pragma once

#include "game/framework/save/record_manager.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/game_test.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {

inline TutorialManager& Tutorial() {
    return *TutorialManager::Instance();
}

class UnguidedGame : public GameTest {
protected:
    /// Every guide but the court's is done, and the game is taken up again in the first night, when that guide waits.
    void ResumeAtNightBeforeTheCourtsGuide() {
        Tutorial().EnableTutorial = true;
        for (const GuideId guide : Engine::EnumValues<GuideId>())
            if (guide != GuideId::Trial) {
                Tutorial().StartGuide(guide, GuideStep::Task_Start);
                Tutorial().EndGuide();
            }
        SimGameTimer& clock = *SimGameTimer::Instance();
        clock.SetGameTime(23, 0);
        clock.SetGameTime(2, 0);
        ASSERT_EQ(clock.GameDay(), 1);
        const int saves = RecordManager::Current()->SaveCount();
        game.WaitUntil([&] { return RecordManager::Current()->SaveCount() > saves; }, "a save of the night", 300);
        SetTutorialSwitch(true);
        Restart();
        SetTutorialSwitch(false);
    }
};

} // namespace Gaolwick
