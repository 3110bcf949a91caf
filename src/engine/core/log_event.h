// Lets the running game read along with the log.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/log.h"

namespace Engine::Log {

/// Raised for every line, captured or not. A listener must not write to the log.
Event<Level, std::string_view>& LineWritten();

} // namespace Engine::Log
