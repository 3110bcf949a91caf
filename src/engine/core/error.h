// Failure is an exception. The frame loop catches per hook and per task, logs, and goes on.
#pragma once

#include <stdexcept>
#include <string_view>

namespace Engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs the exception being handled as an error, after `context`. Call it from a catch block only.
void LogCurrentException(std::string_view context);

/// Runs `action`, and logs what it throws.
template <class F>
void Guarded(std::string_view context, F&& action) {
    try {
        action();
    } catch (...) {
        LogCurrentException(context);
    }
}

} // namespace Engine
