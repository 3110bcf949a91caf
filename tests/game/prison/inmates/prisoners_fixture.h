// The first prison, running at the top speed, with short ways to put prisoners into it.
#pragma once

#include "game/config/records/level_records.h"
#include "game/features/quests/no_events.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/game_test.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"

namespace Gaolwick {

// The shortcuts act on the live prison and run at most one frame, except UntilHePlays, which runs
// the game until its condition holds. Prisoners are handed out by reference and belong to the
// manager, so a reference must not be used after its prisoner is destroyed or the game restarted.
class PrisonersFixture : public GameTest {
protected:
    static constexpr float kTopSpeed = 8;
    // In seconds, about 277 hours, so no term runs out while a test is under way.
    static constexpr float kEndlessTerm = 1e6f;

    void SetUp() override {
        GameTest::SetUp();
        // No carriage comes unless a test sends it.
        SimGameTimer::Instance()->ClearAlarm();
        HoldBackEvents();
        AppUtil::ScaleTime(kTopSpeed);
    }

    // Looked up at each call, so it still gives the current manager after a restart.
    static PrisonerManager& Manager() { return *PrisonerManager::Current(); }
    static int Cash() { return AccountManager::Instance()->CurrLevelCash(); }
    static const PrisonLevelInfo& Level() { return GameLevelManager::GetLevelTable(); }

    /// A new prisoner inside the gate, whose term does not end by itself.
    static PrisonerController& Arrive() {
        const auto point = Engine::SceneObject::Create("Arrival");
        point->SetPosition(GameLevelConfig::Instance().AllJailerSpawnPoint.At(Level().Id).front());
        // New prisoners are added at the end, so the old count is the index of the new one. This
        // needs a vacant bed: without one TrySpawn adds nobody and there is no such entry.
        const int before = Manager().PrisonerCount();
        Manager().TrySpawn(*point);
        PrisonerController& prisoner = *Manager().AllPrisoner().at(static_cast<std::size_t>(before));
        prisoner.Record->EducationTime = kEndlessTerm;
        return prisoner;
    }

    /// The same, past the registry.
    static PrisonerController& Admit() {
        PrisonerController& prisoner = Arrive();
        prisoner.PrisonerSM->RequestStateChange(PrisonerState::Schedule, Engine::kForced);
        return prisoner;
    }

    // The frame lets the schedule react to the new time, so that callers can check it at once.
    void SetClock(int hour, int minute = 0) {
        SimGameTimer::Instance()->SetGameTime(hour, minute);
        game.Frame();
    }

    void UntilHePlays(const PrisonerController& prisoner, std::string_view anim) {
        // Matches the start of the name, so a short name also accepts longer ones that begin with
        // it.
        game.WaitUntil([&] { return prisoner.CurrentAnim().starts_with(anim); },
                       "a prisoner to play " + std::string(anim), 30);
    }

    void EndTerm(PrisonerController& prisoner) {
        prisoner.Record->EducationTime = 0;
        game.Frame();
    }
};

} // namespace Gaolwick
