// Keeps the game cheap to draw. It applies and stores the player's quality and frame-rate settings, and turns the
// camera's zoom into the level of detail of characters and merged scenery.
#pragma once

#include "game/framework/singleton.h"
#include "game/presentation/performance/mesh_lod_cache.h"

namespace Gaolwick {

class MeshMergerState;
class SkinnedMeshLod;

/// Reasons for showing full detail at any zoom. They are independent bits.
enum class LodDisableCause { TortureInstrument = 1, TrialCaseCinematic = 2, Tutorial = 4 };

class PerformanceManager final : public Singleton<PerformanceManager> {
public:
    /// Applies the stored settings. One that is out of range gives the nearest that is not.
    void Init();

    /// The first of each stores nothing. They throw for an index out of range.
    void SetQualityLevel(int index);
    void SetTargetFPS(int index);
    int CurrQualityLevelIndex() const { return _currQualityLevelIndex.value(); }
    int CurrTargetFPSIndex() const { return _currTargetFPSIndex.value(); }

    void SetTargetDPI(float dpi);
    void ApplyExtensionConfig();
    /// Multiplies the resolution for the rest of the run, at any quality level and any size of the window.
    void LowerResolution(float factor);

    /// The level that the zoom asks for, whatever the causes.
    static int CurrentLodLevel();
    static void DisableLod(LodDisableCause cause);
    static void EnableLod(LodDisableCause cause);

    static void AddSkinnedMeshLod(SkinnedMeshLod& lod);
    static void RemoveSkinnedMeshLod(SkinnedMeshLod& lod);

    /// The best stand-in for `lod0` at the merged mesh's level that has loaded so far. The merged mesh is told when a
    /// better one arrives.
    std::shared_ptr<Engine::Mesh> GetLodMesh(const std::shared_ptr<Engine::Mesh>& lod0,
                                             MeshMergerState& meshMergerState);

    /// Called once a level has been entered: the models and reduced meshes that only the level before showed are
    /// let go, and read again if a level asks for them again.
    void ReleaseUnusedMeshes();

    void OnUpdate() override;

private:
    void ReleaseUnusedMeshesNow();
    void SetDisableCauses(int causes);
    void UpdateLod(float cameraSize);

    std::optional<int> _currQualityLevelIndex;
    std::optional<int> _currTargetFPSIndex;
    float _currTargetDPI = 0;
    float _resolutionFactor = 1;
    int _disableCause = 0;
    /// Set for good once the causes have changed, so that characters who appear later obey them too.
    bool _dirty = false;
    MeshLodCache _meshLods;
};

} // namespace Gaolwick
