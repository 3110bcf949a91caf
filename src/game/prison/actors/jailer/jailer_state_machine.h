// The duties of one jailer, each a machine of its own. Every one of them leads back to `Patrol`.
#pragma once

#include "engine/machine/state_machine.h"

#include <memory>

namespace Gaolwick {

class FightContext;
class JailerController;
class JSM_BlockedFight;
class JSM_BlockedRebellion;
class RebellionContext;

/// Releases need no jailer, so nobody is ever in `ReleaseFromPrison`. Only the penalty guide sends one to a fight.
enum class JailerState { Null, Start, Patrol, Register, Escort, ReleaseFromPrison, BlockedFight, BlockedRebellion };

class JailerStateMachine final : public Engine::StateMachine<JailerState> {
public:
    JSM_BlockedRebellion& BlockedRebellion;
    JSM_BlockedFight& BlockedFight;

    explicit JailerStateMachine(JailerController& owner);

    /// He drops whatever he is doing.
    void ToBlockedRebellion(RebellionContext& context);
    /// Back to his patrol, if he is fighting.
    void ReleaseRebellion();
    /// He drops whatever he is doing and goes to stand over the fight, until it is over.
    void ToBlockedFight(const std::shared_ptr<FightContext>& fight);
};

} // namespace Gaolwick
