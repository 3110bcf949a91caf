// Haptics. On a device that has none, everything here does nothing.
#pragma once

namespace Gaolwick {

enum class VibrationPresetType {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

namespace VibrationManager {

void Init();
/// As found by `Init`.
bool HasDeviceCapability();
bool CheckDeviceCapability();

/// Throws for a value that is no preset.
void PlayPreset_FullPlatform(VibrationPresetType type);
/// One pulse. `amplitude` is 0..1, and a higher `frequency`, up to 1, makes it crisper.
void PlayPointVibration(float amplitude, float frequency);

} // namespace VibrationManager
} // namespace Gaolwick
