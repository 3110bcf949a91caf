/*
 * Works out from a few flags which hooks of a component are due. SetEnabled and RunDestroyHook
 * change a flag and then call SyncHooks, which compares the wanted state with _isLive and runs the
 * hook for the difference. Routines are stopped there too, whenever the component should not be
 * live.
 */
#include "engine/scene/component.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tasks/routine.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    _enabled = isEnabled;
    SyncHooks();
}

TaskHandle Component::Start(Routine routine) {
    if (!IsActiveAndEnabled() || _isDestroyed) {
        Log::Error("A routine cannot start on " + _object->Path() + ", which is inactive");
        return {};
    }
    // Finished routines are dropped at each start, so the list does not grow for as long as the
    // component lives.
    std::erase_if(_routines, [](const TaskHandle& task) { return !task.IsRunning(); });
    // The handle is listed before the first step, which may disable this component.
    const TaskHandle task(std::move(routine).IntoFiber());
    _routines.push_back(task);
    task.GetFiber()->Launch();
    task.GetFiber()->ReportFailure();
    return task;
}

void Component::StopAllRoutines() {
    for (const TaskHandle& task : std::exchange(_routines, {}))
        task.Stop();
}

// Any hook may switch the object on or off again, so each step looks at the state afresh.
void Component::SyncHooks() {
    if (!_isCreated && !_isDestroyed && _object->IsActiveInHierarchy()) {
        // Set before the hook runs: if the hook switches the object, this method is entered again
        // and must not create twice.
        _isCreated = true;
        Detail::World::Get().AddCreated(*this);
        RunHook(&Component::OnCreate, "OnCreate");
    }
    const bool shouldBeLive = _isCreated && !_isDestroyed && IsActiveAndEnabled();
    if (!shouldBeLive)
        StopAllRoutines();
    if (shouldBeLive == _isLive)
        return;
    _isLive = shouldBeLive;
    if (shouldBeLive)
        RunHook(&Component::OnEnable, "OnEnable");
    else
        RunHook(&Component::OnDisable, "OnDisable");
}

void Component::RunDestroyHook() {
    if (std::exchange(_isDestroyed, true))
        return;
    // With _isDestroyed set, a live component gets its OnDisable here, before OnDestroy.
    SyncHooks();
    if (_isCreated)
        RunHook(&Component::OnDestroy, "OnDestroy");
}

void Component::RunHook(void (Component::*hook)(), const char* name) {
    try {
        (this->*hook)();
    } catch (...) {
        LogCurrentException(std::string(name) + " of " + _object->Path());
    }
}

} // namespace Engine
