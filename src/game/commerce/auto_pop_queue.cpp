/*
 * Runs queued events one by one by giving each `RunNext` as its finish callback, until none is
 * left.
 */
#include "game/commerce/auto_pop_queue.h"

namespace Gaolwick {

void AutoPopEvent::RunEvent(Engine::Callback<> onEvtFinish) {
    _onEnd = std::move(onEvtFinish);
    _handler();
}

void AutoPopQueueHandler::StartPopQueue() {
    if (!_isRunning)
        RunNext();
}

void AutoPopQueueHandler::RunNext() {
    _isRunning = !_waiting.empty();
    if (!_isRunning)
        return;
    // Held here so that the event outlives its own `RunEvent`, though the queue has let go of it.
    const std::shared_ptr<IAutoPopEvent> event = std::move(_waiting.front());
    _waiting.pop_front();
    event->RunEvent({this, &AutoPopQueueHandler::RunNext});
}

} // namespace Gaolwick
