/*
 * Turns presets and amplitude-frequency pairs into single pulses on the host. Init stores the
 * capability in the run state for HasDeviceCapability, which answers false until then; the play
 * functions do not consult it.
 */
#include "game/framework/vibration_manager.h"

#include "engine/core/error.h"
#include "engine/core/host.h"
#include "engine/core/run_state.h"

namespace Gaolwick::VibrationManager {
namespace {

struct Pulse {
    float strength;
    float seconds;
};

// In the order of VibrationPresetType, from Selection on.
constexpr Pulse kPresets[] = {{0.45f, 0.04f}, {0.7f, 0.2f}, {0.85f, 0.28f}, {1, 0.48f},    {0.15f, 0.04f},
                              {0.45f, 0.08f}, {1, 0.16f},   {1, 0.04f},     {0.15f, 0.16f}};

constexpr float kDullPulseSeconds = 0.08f;
constexpr float kCrispPulseSeconds = 0.025f;

struct Device {
    bool isCapable = false;
};

} // namespace

void Init() {
    Engine::RunState<Device>().isCapable = CheckDeviceCapability();
}

bool HasDeviceCapability() {
    return Engine::RunState<Device>().isCapable;
}

bool CheckDeviceCapability() {
    // Every host takes the calls, and drops them itself where there is no motor.
    return true;
}

void PlayPreset_FullPlatform(VibrationPresetType type) {
    // None is a valid way to ask for silence, so it must leave before the range check, which would
    // throw for -1.
    if (type == VibrationPresetType::None)
        return;
    const int index = static_cast<int>(type);
    // The enum value is the row in `kPresets`: Success is 1 and plays 0.7 for 0.2 seconds. A
    // preset added at the end of the enum throws until it has a row.
    if (index < 0 || index >= std::ssize(kPresets))
        throw Engine::Error("There is no vibration preset " + std::to_string(index));
    Engine::GetHost().Vibrate(kPresets[index].strength, kPresets[index].seconds);
}

// Frequency only sets the length: 0 gives 0.08 seconds, 0.5 gives 0.0525 and 1 gives 0.025.
void PlayPointVibration(float amplitude, float frequency) {
    Engine::GetHost().Vibrate(Engine::Clamp01(amplitude),
                              Engine::Lerp(kDullPulseSeconds, kCrispPulseSeconds, frequency));
}

} // namespace Gaolwick::VibrationManager
