// A handle on something that runs over several frames. Copies share the task; dropping them all does not stop it.
#pragma once

#include <memory>

namespace Engine {

class Routine;

namespace Detail {
class Fiber;
}

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<Detail::Fiber> fiber) : _fiber(std::move(fiber)) {}

    bool IsRunning() const;
    /// Ends the task and destroys its locals. From inside its own step, it ends at its next `co_await`.
    void Stop() const;

    const std::shared_ptr<Detail::Fiber>& GetFiber() const { return _fiber; }

private:
    std::shared_ptr<Detail::Fiber> _fiber;
};

} // namespace Engine
