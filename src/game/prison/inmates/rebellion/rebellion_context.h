// One rebellion, from its start to its end: who takes part, who fights whom, and who has won.
#pragma once

#include "game/prison/inmates/rebellion/rebellion_actor_state.h"

namespace Gaolwick {

struct RebellionRunAimlessly;

// WIRE(discipline): this is only what the jailers call. Complete it, and write the bodies.
class RebellionContext : public Engine::Referable {
public:
    const RebellionRunAimlessly& RunAimlessly_Jailer() const;

    /// His record, which is made with his full hit points unless he has joined already.
    Engine::Ref<RebellionJailer> Join(JailerController& jailer, Engine::Callback<> onDeath,
                                      Engine::Callback<> onExitRebellion);
    /// Does nothing for somebody who has not joined.
    void OnExitRebellion(JailerController& jailer);

    /// The nearest rebel whom he may attack, or none.
    Engine::Ref<RebellionPrisoner> FindEnemy(RebellionJailer& thisState);
    /// Puts the two into one group. False when that is full.
    bool OnStartAttack(RebellionPrisoner& pState, RebellionJailer& jState, bool isPrisonerAttack);
    void OnDead(RebellionPrisoner& enemy);
    /// Has the other side of each side that has changed look for targets again.
    void TryResetStartFindTarget(bool jailerDirty, bool prisonerDirty);
};

} // namespace Gaolwick
