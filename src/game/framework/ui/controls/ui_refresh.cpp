/*
 * Adds up frame time until the duration is reached, then restarts from zero and calls back, at
 * most once a frame.
 */
#include "game/framework/ui/controls/ui_refresh.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(UIRefresh);

void UIRefresh::OnUpdate() {
    if (!_refreshing || !_callback)
        return;
    _timer += _isRealTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
    if (_timer < _duration)
        return;
    _timer = 0;
    _callback();
}

} // namespace Gaolwick
