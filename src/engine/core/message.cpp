/*
 * Hands out one listener list per message name, made on first use by the `create` function that
 * the typed caller passes and kept type-erased in the run state.
 */
#include "engine/core/message.h"

#include "engine/core/error.h"
#include "engine/core/run_state.h"

#include <string>
#include <unordered_map>

namespace Engine {
namespace {

struct MessageHub {
    struct Channel {
        const std::type_info* type = nullptr;
        std::shared_ptr<void> listeners;
    };
    // The keys are views, so a name's characters must outlive the table.
    std::unordered_map<std::string_view, Channel> channels;
};

} // namespace

void* Detail::MessageChannel(std::string_view name, const std::type_info& type, std::shared_ptr<void> (*create)()) {
    MessageHub::Channel& channel = RunState<MessageHub>().channels[name];
    if (!channel.type)
        channel = {&type, create()};
    else if (*channel.type != type)
        throw Error("Message " + std::string(name) + " is declared with two different payloads");
    return channel.listeners.get();
}

} // namespace Engine
