// Checks of what must hold. One that fails is logged as an error that names itself an assertion, with the calls that
// led to it, and the game goes on.
#pragma once

#include <string_view>

namespace Engine {

void AssertionFailed(std::string_view text);

inline bool Check(bool condition, std::string_view text) {
    if (!condition)
        AssertionFailed(text);
    return condition;
}

} // namespace Engine
