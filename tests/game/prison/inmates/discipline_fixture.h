// The first prison at the top speed, with short ways to start trouble in it.
#pragma once

#include "game/framework/time/update_manager.h"
#include "game/prison/inmates/staff/staff_fixture.h"

namespace Gaolwick {

class DisciplineFixture : public StaffFixture {
protected:
    static RebellionContext& Rebellion() { return Manager().RebellionContext(); }
    static bool IsPrisonAlive() { return UpdateManager::Instance()->IsAiSimulation(); }
    static int CountIn(PrisonerState state) {
        const auto isIn = [state](const auto& prisoner) { return prisoner->PrisonerSM->IsIn(state); };
        return static_cast<int>(std::ranges::count_if(Manager().AllPrisoner(), isIn));
    }

    static void SetNeeds(float share) {
        for (const auto& prisoner : Manager().AllPrisoner())
            prisoner->Record->Attributes.SetPercentage(share);
    }

    /// Rebellions begin there.
    static void ReachSecondRank() { AccountManager::Instance()->DebugLevelUp(2); }

    /// Everybody has joined when it returns.
    void StartRebellion() {
        Rebellion().Start(Manager().AllPrisoner().front()->OwnerCellAreaId());
        game.Frame();
        game.Frame();
    }
};

} // namespace Gaolwick
