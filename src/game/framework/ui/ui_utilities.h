// Small helpers that many pages share.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"

#include <string>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Gaolwick {

/// A number of seconds, taken apart. Each part keeps the sign.
struct ClockParts {
    explicit ClockParts(int total) : hours(total / 3600), minutes(total / 60 % 60), seconds(total % 60) {}

    /// The two largest parts, or only the first when nothing is left over.
    std::string ShortText(const char* hourUnit, const char* minuteUnit, const char* secondUnit) const;

    int hours;
    int minutes;
    int seconds;
};

namespace UiUtilities {

/// Shows a message with nothing but a confirm button, which calls `onResult` with true.
void CommonPopSingle(const std::string& message, Engine::Callback<bool> onResult, const std::string& title);

/// A short countdown in the current language: "45s", "3m 5s", "2h 3m".
std::string GetCDStringRemoveZero(int seconds);

} // namespace UiUtilities

void AddLocalPositionY(Engine::SceneObject& object, float delta);

} // namespace Gaolwick
