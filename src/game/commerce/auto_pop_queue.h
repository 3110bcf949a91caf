// The pop-ups that greet the player in a prison, shown strictly one after the other.
#pragma once

#include "engine/core/callback.h"

#include <deque>

namespace Gaolwick {

class IAutoPopEvent {
public:
    virtual ~IAutoPopEvent() = default;
    /// Must call `onEvtFinish` exactly once: when its pop-up is over, or at once when it has nothing to show.
    virtual void RunEvent(Engine::Callback<> onEvtFinish) = 0;
};

/// An event that hands over to its owner, who calls `End` when the pop-up is over.
class AutoPopEvent : public IAutoPopEvent {
public:
    explicit AutoPopEvent(Engine::Callback<> handler) : _handler(std::move(handler)) {}

    void RunEvent(Engine::Callback<> onEvtFinish) override;
    /// Does nothing while the event is not running.
    void End() { _onEnd.CallOnce(); }

private:
    Engine::Callback<> _handler;
    Engine::Callback<> _onEnd;
};

class AutoPopQueueHandler : public Engine::Referable {
public:
    /// Starts nothing. The same event may wait more than once.
    void AddEvent(std::shared_ptr<IAutoPopEvent> event) { _waiting.push_back(std::move(event)); }
    /// Runs the waiting events, and those added meanwhile. Does nothing while the queue is running.
    void StartPopQueue();

private:
    void RunNext();

    std::deque<std::shared_ptr<IAutoPopEvent>> _waiting;
    bool _isRunning = false;
};

} // namespace Gaolwick
