// Not built yet: the main page's button for the online rewards. There is no reward for it to count down to.
#pragma once

#include "engine/scene/component.h"

namespace Gaolwick {

class OnlineRewardMainPageEntry : public Engine::Component {
public:
    void RefreshData() {}
};

} // namespace Gaolwick
