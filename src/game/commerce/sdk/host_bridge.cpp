/*
 * Keeps the run's one bridge and carries the host's answers to the scene objects they name. Post
 * only queues an answer under the mutex, from whichever thread it is called on; DeliverAll, hooked
 * to the Input phase, empties the queue and has Deliver look up each receiver by name.
 */
#include "game/commerce/sdk/host_bridge.h"

#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"

namespace Gaolwick {
namespace {

struct Installed {
    std::shared_ptr<HostBridge> bridge;
};

} // namespace

void HostBridge::Install(std::shared_ptr<HostBridge> bridge) {
    // Hooked up before the move below, after which bridge.get() would be null.
    Engine::EveryFrame(Engine::Phase::Input, {bridge.get(), &HostBridge::DeliverAll});
    Engine::RunState<Installed>().bridge = std::move(bridge);
}

Engine::Ref<HostBridge> HostBridge::Get() {
    return Engine::RunState<Installed>().bridge.get();
}

void HostBridge::Post(std::string target, std::string message, std::string argument) {
    const std::scoped_lock lock(_mutex);
    _answers.push_back({std::move(target), std::move(message), std::move(argument)});
}

void HostBridge::DeliverAll() {
    std::vector<Answer> due;
    {
        // Held for the swap alone, so a receiver may call Post while it handles an answer; what it
        // posts waits for the next DeliverAll.
        const std::scoped_lock lock(_mutex);
        due.swap(_answers);
    }
    for (const Answer& answer : due)
        Engine::Guarded(answer.message, [&] { Deliver(answer); });
}

void HostBridge::Deliver(const Answer& answer) {
    const Engine::Ref<Engine::SceneObject> target = Engine::Scenes::FindObject(answer.target);
    HostMessageReceiver* receiver = target ? target->FindAs<HostMessageReceiver>() : nullptr;
    if (!receiver || !receiver->OnHostMessage(answer.message, answer.argument))
        Engine::Log::Warning("Nobody takes the host's message " + answer.target + "." + answer.message);
}

} // namespace Gaolwick
