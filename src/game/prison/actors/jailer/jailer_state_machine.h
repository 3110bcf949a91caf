// The duties of one jailer, each a machine of its own. Every one of them leads back to `Patrol`.
#pragma once

#include "engine/machine/state_machine.h"

namespace Gaolwick {

class JailerController;
class JSM_BlockedRebellion;
class RebellionContext;

/// Releases and fights need no jailer, so nobody is ever in `ReleaseFromPrison` or `BlockedFight`.
enum class JailerState { Null, Start, Patrol, Register, Escort, ReleaseFromPrison, BlockedFight, BlockedRebellion };

class JailerStateMachine final : public Engine::StateMachine<JailerState> {
public:
    JSM_BlockedRebellion& BlockedRebellion;

    explicit JailerStateMachine(JailerController& owner);

    /// He drops whatever he is doing.
    void ToBlockedRebellion(RebellionContext& context);
    /// Back to his patrol, if he is fighting.
    void ReleaseRebellion();
};

} // namespace Gaolwick
