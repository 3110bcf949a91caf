/*
 * Adds up unscaled frame time and closes the page once the set maximum is reached.
 */
#include "game/framework/ui/pages/network_waiting_pop.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(NetWorkWaitingPop);

void NetWorkWaitingPop::OnUpdate() {
    _timer += Engine::Time::UnscaledDelta();
    if (_timer >= _maxTime)
        Close();
}

} // namespace Gaolwick
