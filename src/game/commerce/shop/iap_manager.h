// Not built yet: purchases from the store. Nothing is on sale, so there is nothing to restore.
#pragma once

#include "game/framework/singleton.h"

namespace Gaolwick {

class IAPManager : public Singleton<IAPManager> {
public:
    void InitIap() {}
    void RestoredPurchase() {}
};

} // namespace Gaolwick
