// Facts about the device, for people to read. The platform fills in what it knows; no rule of the game depends on them.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/run_state.h"

#include <string>

namespace Engine {

struct DeviceInfo {
    static constexpr const char* kUnknown = "-";

    static DeviceInfo& Get() { return RunState<DeviceInfo>(); }

    std::string operatingSystem = kUnknown;
    std::string memoryMB = kUnknown;
    std::string processor = kUnknown;
    std::string processorCount = kUnknown;

    std::string graphicsDevice = kUnknown;
    std::string graphicsApi = kUnknown;
    std::string graphicsApiVersion = kUnknown;
    std::string graphicsMemoryMB = kUnknown;
    std::string graphicsDeviceId = kUnknown;
    std::string graphicsVendor = kUnknown;
    std::string graphicsVendorId = kUnknown;

    std::string model = kUnknown;
    std::string name = kUnknown;
    std::string type = kUnknown;

    /// Empty where there is no window.
    Callback<> toggleFullScreen;
};

} // namespace Engine
