/*
 * Puts templates on a stage, lets the engine run, then lights the stage, aims an orthographic
 * camera and captures a picture. The order matters: crowd poses are taken after the frames that
 * bake their clips, and the camera is aimed last because it measures what is drawn at that moment.
 * Renderers, clips and characters are searched for across all scenes and not just on the stage, so
 * anything else loaded would be posed and framed too. Templates, camera and lighting settings hang
 * under the stage and go with it.
 */
#include "dev/model_shot.h"

#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/skeletal_player.h"
#include "engine/runtime.h"
#include "engine/scene/plan.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/presentation/crowd/character.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "platform/gl/offscreen_renderer.h"

#include <cmath>

namespace Dev {
namespace {

using namespace Engine;

constexpr double kFrameSeconds = 1.0 / 60;
/// A crowd character needs a few frames to bake its clip.
constexpr int kLeastFrames = 8;
// The view is orthographic, so this distance doesn't change the subject's size; it only sets the
// camera back from it.
constexpr float kCameraDistance = 400;
constexpr float kMargin = 1.06f;

// Spaces all subjects by the largest one's footprint diagonal or height, so no turn about the
// vertical makes neighbours overlap. Five subjects get three columns, since the root of 5 rounds
// up to 3; index 4 then lands in column 1, row 1, at (1, 0, -1.8) pitches before the turn by
// `yaw`, which lines the rows up with the camera.
void LayOutInRows(const std::vector<Ref<SceneObject>>& subjects, float yaw) {
    float pitch = 0;
    for (const Ref<SceneObject>& subject : subjects) {
        const Vec3 size = RendererBounds(*subject).value_or(Bounds{}).Size();
        pitch = std::max({pitch, std::hypot(size.x, size.z) * kMargin, size.y});
    }
    const int columns = CeilToInt(std::sqrt(subjects.size()));
    for (int index = 0; index < std::ssize(subjects); ++index)
        subjects[index]->SetPosition(AngleAxis(yaw, kUp) * Vec3(index % columns, 0, index / columns * -1.8f) * pitch);
}

/// The box around everything that is drawn, along the camera's axes.
Bounds SeenBounds(const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse, so this turns world space into the
    // camera's axes without moving it.
    const Mat4 toView = ComposeMatrix(Vec3(0), glm::conjugate(rotation), Vec3(1));
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : Scenes::FindComponents<Renderer>()) {
        if (!renderer->GetMesh())
            continue;
        const Bounds bounds = renderer->WorldBounds().Transformed(toView);
        // Starts from the first box found, so the world's origin isn't drawn into the result.
        all = all.value_or(bounds);
        all->Encapsulate(bounds);
    }
    return all.value_or(Bounds{Vec3(-2), Vec3(2)});
}

void Aim(Camera& camera, const ModelShot& shot) {
    const Quat rotation = FromEuler({shot.pitch, shot.yaw, 0});
    const Bounds seen = SeenBounds(rotation);
    // Half the height that fits both ways. A box 6 wide and 2 high at aspect 1.5 needs max(2, 6 /
    // 1.5) = 4, so the size is 4 * 0.5 * 1.06 = 2.12.
    const float fit = std::max(seen.Size().y, seen.Size().x / camera.Aspect()) * 0.5f * kMargin;
    camera.orthographicSize = shot.zoom.value_or(fit);
    camera.Object().SetRotation(rotation);
    // The centre was measured along the camera's axes, so it is rotated back into the world before
    // the camera retreats from it.
    camera.Object().SetPosition(shot.aim.value_or(rotation * seen.Center()) - rotation * kForward * kCameraDistance);
}

void PlayClip(const std::string& clip, float seconds) {
    // Adds the missing players first, so that the next loop finds them along with those already
    // there.
    for (const Ref<ModelClips>& model : Scenes::FindComponents<ModelClips>())
        if (!model->GetComponentInParent<SkeletalPlayer>())
            model->Object().AddComponent<SkeletalPlayer>();
    for (const Ref<SkeletalPlayer>& player : Scenes::FindComponents<SkeletalPlayer>())
        player->Sample(clip, seconds);
    for (const Ref<Gaolwick::Character>& character : Scenes::FindComponents<Gaolwick::Character>()) {
        character->PlayAnim(clip);
        character->ManualUpdate(seconds);
    }
}

/// Takes the pose that was asked for, now that its clip is baked.
void ShowCrowdPoses() {
    for (const Ref<Gaolwick::Character>& character : Scenes::FindComponents<Gaolwick::Character>()) {
        character->ManualUpdate(0);
        character->SetAsset(character->Asset());
    }
}

// The settings are instantiated inactive, so the search must include inactive objects. The look
// takes the day as a fraction: hour 12 gives 0.5.
Gaolwick::DayNightManager::Look LookAt(float hour, Ref<SceneObject> stage) {
    const Ref<SceneObject> settings = Instantiate("presentation/Presentation", stage, Activation::Inactive);
    return settings->GetComponentInChildren<Gaolwick::DayNightManager>(Search::IncludeInactive)
        ->EvaluateLook(hour / 24);
}

} // namespace

Platform::Image TakeModelShot(const ModelShot& shot, Runtime& runtime, HeadlessHost& host,
                              Platform::OffscreenRenderer& renderer) {
    const Ref<SceneObject> stage = SceneObject::Create("ModelShot");
    for (const std::string& address : shot.addresses) {
        if (Engine::Detail::PlanOf(address).isScene)
            Scenes::Load(address, LoadSceneMode::Additive);
        else
            Instantiate(address, stage, Activation::Active);
    }
    if (stage->ChildCount() > 1)
        LayOutInRows(stage->Children(), shot.yaw);
    if (!shot.clip.empty())
        PlayClip(shot.clip, shot.seconds);
    // At 0 seconds the least count of 8 frames runs; 2 seconds give 120.
    for (int frame = std::max(kLeastFrames, RoundToInt(shot.seconds / kFrameSeconds)); frame > 0; --frame) {
        host.Advance(kFrameSeconds);
        runtime.RunFrame();
    }
    ShowCrowdPoses();

    const auto look = LookAt(shot.hour, stage);
    Gaolwick::DayNightManager::Publish(look);
    const Ref<Camera> camera = SceneObject::Create("Camera", stage)->AddComponent<Camera>();
    camera->clearColor = shot.background * look.color;
    Aim(*camera, shot);

    Platform::Image image = renderer.Capture(Rendering::Get().BuildFrame());
    // Runs before the stage is destroyed, and its capture builds a new frame without advancing the
    // clock.
    if (shot.again)
        shot.again(*stage, [&renderer] { return renderer.Capture(Rendering::Get().BuildFrame()); });
    stage->DestroyNow();
    return image;
}

} // namespace Dev
