/*
 * Highlights a model by showing a pulsing copy of its meshes over it. Show finds or makes the copy
 * kept under a key, picks its material, places it at the target and restarts the one pulse that
 * all copies share. Hide switches off the copy shown last, HideAll every copy, and Resets destroys
 * them. All of them work on one state kept for the run, whose materials Show must load before
 * copies are made or colours set.
 */
#include "game/presentation/highlight/model_highlight_preview.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/run_state.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/debug_labels.h"

namespace Gaolwick::ModelHighlightPreview {
namespace {

using namespace Engine;

constexpr PropertyId kHighlightColorProperty = "_BaseColor";
/// How far a copy stands out towards the camera, so that it never sinks into its model.
constexpr float kLift = 0.15f;

struct Previews : Referable {
    std::shared_ptr<Material> material;
    /// A twin of the material, for what stands built.
    std::shared_ptr<Material> builtMaterial;
    Tween pulse;
    Ref<SceneObject> root;
    OrderedMap<std::string, Ref<SceneObject>> byKey;
    // The copy shown last, which is the one that Hide and the debug page deal with. Copies shown
    // earlier may still be active.
    Ref<SceneObject> current;
};

// A mesh is copied only if its material's shader is named in the configuration; one without a
// material is refused.
bool IsAllowed(const MeshRenderer& mesh) {
    return mesh.GetMaterial() &&
           std::ranges::count(UIConfig::Instance().AllowHighlightMesh, mesh.GetMaterial()->shader->Name()) > 0;
}

// Position and rotation are taken from `place` in world space, but `scale` is relative to the
// parent, so the caller must work it out.
Ref<SceneObject> CreateAt(const std::string& name, Ref<SceneObject> parent, const SceneObject& place,
                          const Vec3& scale) {
    const Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->SetPosition(place.Position());
    object->SetRotation(place.Rotation());
    object->SetLocalScale(scale);
    return object;
}

// A target without any mesh renderer gives an empty reference and is not remembered, so it is
// searched again next time. One whose meshes are all refused still gets a copy, with no parts.
Ref<SceneObject> MakeCopy(Previews& previews, const std::string& key, const SceneObject& target) {
    const std::vector<Ref<MeshRenderer>> meshes = target.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
    if (meshes.empty()) {
        Log::Warning(target.Name() + " has no mesh to highlight");
        return {};
    }
    if (!previews.root) {
        previews.root = SceneObject::Create("ModelHighlightPreviewRoot");
        previews.root->KeepAcrossScenes();
    }

    const Ref<SceneObject> copy = CreateAt(key, previews.root, target, target.WorldScale());
    // Stays hidden until Show has given it its material and place.
    copy->SetActive(false);
    for (const Ref<MeshRenderer>& source : meshes) {
        if (!IsAllowed(*source))
            continue;
        const SceneObject& holder = source->Object();
        // Parts hang directly under the copy, however deep their models lie. The copy already has
        // the target's scale, so a part takes only the rest: a holder at 6 in a target at 2 gets
        // 3.
        const Ref<MeshRenderer> part = CreateAt(holder.Name(), copy, holder, holder.WorldScale() / target.WorldScale())
                                           ->AddComponent<MeshRenderer>();
        part->SetMesh(source->GetMesh());
        part->SetMaterial(previews.material);
    }
    return previews.byKey[key] = copy;
}

// Only the alpha is shared by the two materials: it swings between that of HighlightColor and
// HighlightColorAlpha, while the built one keeps its own hue.
void RestartPulse(Previews& previews) {
    const UIConfig& config = UIConfig::Instance();
    // Runs long after this function has returned, so it may refer to the run's state and the
    // configuration, but not to locals.
    const auto setColors = [&previews, &config](const Color& color) {
        previews.material->properties.SetColor(kHighlightColorProperty, color);
        previews.builtMaterial->properties.SetColor(kHighlightColorProperty,
                                                    config.HighlightBuiltColor.WithAlpha(color.a));
    };
    // Puts the starting colour on at once, so that a new highlight does not open with the alpha at
    // which the last pulse stopped.
    setColors(config.HighlightColor);
    previews.pulse.Kill();
    previews.pulse =
        Tweens::Value(&previews, config.HighlightColor, config.HighlightColor.WithAlpha(config.HighlightColorAlpha),
                      config.HighlightInterval, setColors)
            .SetEase(Ease::InOutSine)
            .SetLoops(kLoopForever, LoopType::Yoyo)
            .SetRealTime();
}

void DrawPlace(const SceneObject& object) {
    DebugGui::Label(Format("   位置：{0}", DebugText(object.Position())));
    DebugGui::Label(Format("   旋转：{0}", DebugText(object.EulerAngles())));
    DebugGui::Label(Format("   缩放：{0}", DebugText(object.LocalScale())));
}

} // namespace

// `previewTarget` must not be empty. With `isHideLast` false, the earlier copy stays visible but
// is no longer the current one, so only HideAll or Resets, or showing its key again and then
// hiding it, switches it off.
void Show(const std::string& key, Ref<SceneObject> previewTarget, bool isHideLast, Look look) {
    Previews& previews = RunState<Previews>();
    // The material doubles as the mark that the set-up is done, so the debug page is registered
    // once.
    if (!previews.material) {
        previews.material = Material::Load(UIConfig::Instance().HighlightMaterial);
        previews.builtMaterial = std::make_shared<Material>(*previews.material);
        GMManager::AddCategoryDebug("其他", &OnGM);
    }
    Ref<SceneObject> copy = previews.byKey.GetOr(key);
    if (!copy)
        copy = MakeCopy(previews, key, *previewTarget);
    // Leaves before anything is hidden, so a target without meshes does not take away the
    // highlight on show.
    if (!copy)
        return;

    // Must come before the copy is activated: when the same key is shown twice in a row, the last
    // copy is this one.
    if (isHideLast)
        Hide();
    // A copy of an item is made before it is built, and shown again once it stands.
    const std::shared_ptr<Material>& material = look == Look::Built ? previews.builtMaterial : previews.material;
    for (const Ref<MeshRenderer>& part : copy->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        part->SetMaterial(material);
    const Ref<Camera> camera = Camera::Main();
    copy->SetActive(true);
    // Place and rotation follow the target at each call, while meshes and scale stay as they were
    // when the copy was made. With a camera looking along +z, a target at z = 5 gets its copy at
    // 4.85.
    copy->SetPosition(previewTarget->Position() - (camera ? camera->Object().Forward() * kLift : Vec3(0)));
    copy->SetRotation(previewTarget->Rotation());
    previews.current = copy;
    RestartPulse(previews);
}

void Hide() {
    // Forgets the copy as it hides it, so a second call does nothing.
    if (const Ref<SceneObject> current = std::exchange(RunState<Previews>().current, nullptr))
        current->SetActive(false);
}

void HideAll() {
    for (const auto& [key, copy] : RunState<Previews>().byKey)
        if (copy)
            copy->SetActive(false);
}

void Resets() {
    // Clears the current copy before it is destroyed. The map is emptied too, so the next Show
    // makes new copies, while the root and the materials are kept for them.
    Hide();
    for (const auto& [key, copy] : std::exchange(RunState<Previews>().byKey, {}))
        if (copy)
            copy->Destroy();
}

void OnGM() {
    const Ref<SceneObject> current = RunState<Previews>().current;
    if (!current)
        return;
    // Figures of the camera's last focus, shown only while there is a current copy.
    const auto& [bounds, space, minCameraSize] = MainCameraController::LastFocusCameraOnBound();
    DebugGui::Header("LastFocusCameraOnBound");
    DebugGui::Label(Format("Bounds:{0}", DebugText(bounds.min) + " - " + DebugText(bounds.max)));
    DebugGui::Label(
        Format("Space:{0}", Format("({0}, {1}) - ({2}, {3})", space.min.x, space.min.y, space.max.x, space.max.y)));
    DebugGui::Label(Format("MinCameraSize:{0}", minCameraSize ? ToText(*minCameraSize) : ""));

    DebugGui::Header("模型高亮预览");
    DebugGui::Label("当前预览：" + current->Name());
    // These are the copy's own values, so the position includes the lift towards the camera.
    DrawPlace(*current);
    for (const Ref<SceneObject>& part : current->Children()) {
        DebugGui::Label("子物体：" + part->Name());
        DrawPlace(*part);
    }
}

} // namespace Gaolwick::ModelHighlightPreview
