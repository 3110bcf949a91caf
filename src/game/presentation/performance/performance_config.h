// What the quality and frame-rate settings mean, authored in content/config/PerformanceConfig.json.
#pragma once

#include "game/framework/config_asset.h"

namespace Gaolwick {

struct QualityExtensionConfig {
    /// On a denser screen the world is drawn at this density, and enlarged.
    float TargetDPI = 401;

    FIELDS(TargetDPI)
};

struct PerformanceConfig : ScriptableObjectSingleton<PerformanceConfig> {
    /// One for each of the engine's quality levels.
    std::vector<QualityExtensionConfig> QualityExtensionConfigs;
    std::vector<int> TargetFPSList{40, 50, 60};
    float SmoothFPSLerp = 0.5f; ///< Unused, like the next two.
    float SmoothFPSStabilize = 5;
    int SmoothFPSStabilizeCount = 3;
    /// The ascending camera sizes at which the level of detail gets one step coarser.
    std::vector<float> SwitchLodFromCameraSize{12};
    /// For each level above 0, the ending of the addresses of its meshes.
    std::vector<std::string> MeshLodAssetSuffix{"_Lod"};

    FIELDS(QualityExtensionConfigs, TargetFPSList, SmoothFPSLerp, SmoothFPSStabilize, SmoothFPSStabilizeCount,
           SwitchLodFromCameraSize, MeshLodAssetSuffix)
};

} // namespace Gaolwick
