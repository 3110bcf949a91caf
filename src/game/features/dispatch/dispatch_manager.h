// Not built yet: dispatch missions. They never open, and are not announced.
#pragma once

#include "game/framework/save/unbuilt_feature.h"

namespace Gaolwick {

class DispatchManager
    : public UnbuiltFeature<DispatchManager, &GameRecord::dispatchRecordDic, &GameRecord::occupiedJailerList,
                            &GameRecord::dispatchStock, &GameRecord::lastAddStocTime> {
public:
    bool IsUnlocked() const { return false; }
    bool IsWaitForLock() const { return false; }
    bool HasCompleteDispatch() const { return false; }
};

} // namespace Gaolwick
