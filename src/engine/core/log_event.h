// Lets the running game read along with the log.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/log.h"

namespace Engine::Log {

/// Besides its level, what made a line: a plain write, an exception that was caught, or a check that failed.
enum class Origin { Written, Exception, Assertion };

struct Entry {
    Level level;
    std::string_view text;
    Origin origin;
    /// The calls that led to the line, innermost first and one a line; empty for a plain write.
    std::string_view stackTrace;
};

/// Raised for every line, captured or not. A listener must not write to the log.
Event<const Entry&>& LineWritten();

/// The calls on the calling thread's stack, innermost first and one a line, leaving out this function and `skip` more.
std::string StackTrace(int skip = 0);

} // namespace Engine::Log
