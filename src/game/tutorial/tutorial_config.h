// The tutorial's tuning. Until the guides are built, it holds only what other features read.
#pragma once

#include "game/framework/config_asset.h"

namespace Gaolwick {

struct TutorialConfig : ScriptableObjectSingleton<TutorialConfig> {
    /// Seconds between the first two prisoners who leave the carriage in the opening guide.
    float SecondPrisonerSpawnInterval = 4;
    /// The officer levels at which dispatch missions are announced, and at which they open.
    int HoldJailer_WaitForUnlockLevel = 3;
    int HoldJailer_UnlockLevel = 4;
    /// The jailer whom the collected-jailer guide's free draw gives.
    int HoldJailer_GachaJailerID = 10;

    FIELDS(SecondPrisonerSpawnInterval, HoldJailer_WaitForUnlockLevel, HoldJailer_UnlockLevel, HoldJailer_GachaJailerID)
};

} // namespace Gaolwick
