#include "game/prison/inmates/release_from_prison_context.h"

#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"

namespace Gaolwick {

void ReleaseFromPrisonContext::OnHourUpdate() {
    if (--RemainHour <= 0 && Prisoner)
        Prisoner->StartReleaseMove();
}

void ReleaseFromPrisonContext::OnReleaseComplete() {
    if (!Prisoner || std::exchange(Complete, true))
        return;
    // The manager and the prisoner both let go of this on the way.
    const auto self = shared_from_this();
    PrisonerManager::Current()->OnReleaseComplete(*this);
}

} // namespace Gaolwick
