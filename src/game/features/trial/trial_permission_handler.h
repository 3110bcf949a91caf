// The permissions that hearing a case costs: a daily stock of free ones, set by the officer's rank, and a stock for
// videos, set by the configuration, which -1 makes unlimited. Both work on the stocks of the trial manager.
#pragma once

#include "game/features/trial/trial_types.h"

namespace Gaolwick {

class TrialPermissionHandler {
public:
    static int MaxFreePermission();
    static int MaxAdsPermission();

    /// Whether a case may be entered.
    bool CheckPermission() const;
    /// False, changing nothing, when fewer are left.
    bool ConsumePermission(TrialCasePermissionType type, int consumeCount);
    /// One, free ones first.
    bool AutoConsumePermission();
    /// Up to the maximum of that kind.
    void AddPermission(TrialCasePermissionType type, int addCount);
    void RecoverAllPermission();
    void RecoveFreePermission();
};

} // namespace Gaolwick
