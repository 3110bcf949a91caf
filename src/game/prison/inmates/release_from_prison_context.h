// A pending release. It lasts from the end of a prisoner's term until the player lets him go, or its hours run out.
#pragma once

#include "engine/core/ref.h"

#include <memory>

namespace Gaolwick {

class PrisonerController;

class ReleaseFromPrisonContext : public std::enable_shared_from_this<ReleaseFromPrisonContext> {
public:
    /// Empty once he has gone.
    Engine::Ref<PrisonerController> Prisoner;
    /// Game hours until he goes without a tap. It runs on below 0 while something holds him.
    int RemainHour = 0;
    bool Complete = false;

    void OnHourUpdate();
    /// Pays for him, counts him and sends him off.
    void OnReleaseComplete();
};

} // namespace Gaolwick
