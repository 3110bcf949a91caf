// The drawers that features have registered with GMManager.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "engine/core/run_state.h"

namespace Gaolwick {

struct DebugRegistry {
    static DebugRegistry& Get() { return Engine::RunState<DebugRegistry>(); }

    Engine::Event<> onDrawInstruct;
    Engine::OrderedMap<std::string, Engine::Event<>> categories;
};

} // namespace Gaolwick
