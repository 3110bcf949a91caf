/*
 * Each update takes over the engine's quality level, works out the render scale again and, while
 * there is a level camera, turns its size into a level of detail. That level goes to the
 * registered character switchers and to ModelMergerManager, or 0 goes instead while a disabling
 * cause is set. The zoom's level and the switchers live in run state, apart from the manager, so
 * the static functions that use them need no instance. CurrQualityLevelIndex and
 * CurrTargetFPSIndex throw until Init or a setter has given them a value.
 */
#include "game/presentation/performance/performance_manager.h"

#include "engine/core/frame.h"
#include "engine/render/model.h"
#include "engine/render/rendering.h"
#include "engine/scene/registry.h"
#include "game/framework/game_settings_prefs.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/presentation/crowd/skinned_mesh_lod.h"
#include "game/presentation/performance/model_merger_manager.h"
#include "game/presentation/performance/performance_config.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr const char* kQualityLevelSetting = "PerformanceManager.QualityLevel";
constexpr const char* kTargetFPSIndexSetting = "PerformanceManager.TargetFPSIndex";

/// The causes that force full detail on each.
constexpr int kDisableCharacterMeshLod = 7;
constexpr int kDisableSceneMeshLod = 7;

// The switchers are plain pointers that own nothing, so each must be removed before its object is
// destroyed, or UpdateLod would call into freed memory.
struct SharedLod {
    int level = 0;
    std::vector<SkinnedMeshLod*> switchers;
};

// Clamps the index into the list: with 3 entries, 7 becomes 2 and -1 becomes 0. An empty list
// gives 0, which SetTargetFPS then rejects through `at`.
int StoredIndex(const char* setting, int fallback, std::size_t count) {
    return std::max(0, std::min(GameSettingsPrefs::GetInt(setting, fallback), static_cast<int>(count) - 1));
}

// Empty without a camera manager or a level camera. The level of detail then stays as it was.
std::optional<float> LevelCameraSize() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<MainCameraController> controller = cameras ? cameras->CurrLevelCameraController() : nullptr;
    return controller ? std::optional(controller->GetOrthoCamera()->Size()) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(PerformanceManager);

void PerformanceManager::Init() {
    const PerformanceConfig& config = PerformanceConfig::Instance();
    const std::size_t levelCount = Rendering::kQualityLevels.size();
    // ApplyExtensionConfig looks its entry up by quality level, so a list that is too short would
    // otherwise fail only once that level is chosen.
    if (config.QualityExtensionConfigs.size() != levelCount)
        throw Error("PerformanceConfig needs one of QualityExtensionConfigs for each quality level");

    const std::size_t rateCount = config.TargetFPSList.size();
    SetQualityLevel(StoredIndex(kQualityLevelSetting, Rendering::Get().QualityLevel(), levelCount));
    // The fallback is the last rate: of 40, 50 and 60 that is index 2, so 60.
    SetTargetFPS(StoredIndex(kTargetFPSIndexSetting, static_cast<int>(rateCount) - 1, rateCount));
    Rendering::Get().verticalSync = false;
}

void PerformanceManager::SetQualityLevel(int index) {
    if (index == _currQualityLevelIndex)
        return;
    Rendering::Get().SetQualityLevel(index);
    // The old value is an optional, which counts as true for any index it held, 0 included. So
    // only the first call skips the write.
    if (std::exchange(_currQualityLevelIndex, index))
        GameSettingsPrefs::SetInt(kQualityLevelSetting, index);
    ApplyExtensionConfig();
}

void PerformanceManager::SetTargetFPS(int index) {
    if (index == _currTargetFPSIndex)
        return;
    // `at` throws before the index is recorded or stored, so a bad one changes nothing.
    Rendering::Get().targetFrameRate = PerformanceConfig::Instance().TargetFPSList.at(index);
    if (std::exchange(_currTargetFPSIndex, index))
        GameSettingsPrefs::SetInt(kTargetFPSIndexSetting, index);
}

void PerformanceManager::SetTargetDPI(float dpi) {
    _currTargetDPI = dpi;
    const float density = Rendering::Get().ScreenDensity();
    // With a target of 401, a density of 802 gives half of _resolutionFactor, and a density of 300
    // gives all of it.
    Rendering::Get().renderScale = _resolutionFactor * (density > dpi ? dpi / density : 1);
}

void PerformanceManager::LowerResolution(float factor) {
    // Calls build on each other: two with 0.5 leave 0.25.
    _resolutionFactor *= factor;
    SetTargetDPI(_currTargetDPI);
}

void PerformanceManager::ApplyExtensionConfig() {
    SetTargetDPI(PerformanceConfig::Instance().QualityExtensionConfigs.at(CurrQualityLevelIndex()).TargetDPI);
}

int PerformanceManager::CurrentLodLevel() {
    return RunState<SharedLod>().level;
}

void PerformanceManager::DisableLod(LodDisableCause cause) {
    if (const Ref<PerformanceManager> self = Instance())
        self->SetDisableCauses(self->_disableCause | static_cast<int>(cause));
}

void PerformanceManager::EnableLod(LodDisableCause cause) {
    if (const Ref<PerformanceManager> self = Instance())
        self->SetDisableCauses(self->_disableCause & ~static_cast<int>(cause));
}

void PerformanceManager::AddSkinnedMeshLod(SkinnedMeshLod& lod) {
    RunState<SharedLod>().switchers.push_back(&lod);
    // The newcomer gets the zoom's level even while a cause is set. As _dirty stays true after a
    // change of causes, the next UpdateLod puts it right.
    lod.SwitchLod(CurrentLodLevel());
}

void PerformanceManager::RemoveSkinnedMeshLod(SkinnedMeshLod& lod) {
    std::erase(RunState<SharedLod>().switchers, &lod);
}

std::shared_ptr<Mesh> PerformanceManager::GetLodMesh(const std::shared_ptr<Mesh>& lod0,
                                                     MeshMergerState& meshMergerState) {
    return _meshLods.Get(lod0, meshMergerState.TargetLod(),
                         {&meshMergerState, &MeshMergerState::OnMeshLodLoadCompleted});
}

void PerformanceManager::ReleaseUnusedMeshes() {
    // The level that was left is destroyed at the end of the frame.
    NextTime(Phase::Update, {this, [this] { ReleaseUnusedMeshesNow(); }});
}

void PerformanceManager::ReleaseUnusedMeshesNow() {
    // The reduced meshes first, as they hold their models.
    _meshLods.ReleaseUnused();
    Model::ReleaseUnused();
}

void PerformanceManager::OnUpdate() {
    SetQualityLevel(Rendering::Get().QualityLevel());
    // Resizing the window changes its density.
    SetTargetDPI(_currTargetDPI);
    if (const std::optional<float> size = LevelCameraSize())
        UpdateLod(*size);
}

void PerformanceManager::SetDisableCauses(int causes) {
    // A cause that was already set, or already cleared, does not raise _dirty.
    _dirty |= std::exchange(_disableCause, causes) != causes;
}

void PerformanceManager::UpdateLod(float cameraSize) {
    const std::vector<float>& thresholds = PerformanceConfig::Instance().SwitchLodFromCameraSize;
    // The thresholds must ascend, as the search stops at the first one above the size. With {12},
    // a size of 11.9 gives level 0 and a size of 12 gives level 1.
    const auto firstAbove = std::ranges::find_if(thresholds, [&](float threshold) { return threshold > cameraSize; });
    const int level = static_cast<int>(firstAbove - thresholds.begin());

    SharedLod& shared = RunState<SharedLod>();
    // The exchange stands first, so the new level is stored whatever _dirty says. Once _dirty is
    // set, the level is sent out in every update.
    if (std::exchange(shared.level, level) == level && !_dirty)
        return;
    for (SkinnedMeshLod* switcher : shared.switchers)
        switcher->SwitchLod(_disableCause & kDisableCharacterMeshLod ? 0 : level);
    ModelMergerManager::Instance()->SwitchLod(_disableCause & kDisableSceneMeshLod ? 0 : level);
}

} // namespace Gaolwick
