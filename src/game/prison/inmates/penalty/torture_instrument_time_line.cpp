/*
 * Plays an instrument's cutscene on its own stage and draws it into the texture that the caller
 * passes in. Play aims the camera, leaves a single prisoner model active, moves the props onto
 * their nodes, puts the stage on the camera's layer and starts the director last, when the scene
 * is ready. The caller learns of the end by asking IsOver, which compares the director's time with
 * its duration.
 */
#include "game/prison/inmates/penalty/torture_instrument_time_line.h"

#include "engine/core/format.h"
#include "engine/motion/timeline.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/build_config.h"

namespace Gaolwick {
namespace {

constexpr std::string_view kLayer = "TimeLine";
/// The shape of screen for which the shots are framed.
constexpr float kStagedAspect = 720.0f / 1280;

std::string ToText(const Engine::Vec3& value) {
    return Engine::Format("({0:F2}, {1:F2}, {2:F2})", value.x, value.y, value.z);
}

} // namespace

REGISTER_COMPONENT(TortureInstrumentTimeLine);
REGISTER_COMPONENT(StageAttachment);

// A key with neither name in it, an empty one included, gets the third model, so Prisoners needs
// three children. The search is for a part of the key: "Prisoner_12" gives 0 too.
int TortureInstrumentTimeLine::ModelIndexOf(std::string_view modelKey) {
    if (modelKey.find("Prisoner_1") != std::string_view::npos)
        return 0;
    return modelKey.find("Prisoner_2") != std::string_view::npos ? 1 : 2;
}

Engine::Color TortureInstrumentTimeLine::TimeLineBackgroundColor() const {
    return TimeLineCamera->clearColor;
}

void TortureInstrumentTimeLine::Play(std::string_view modelKey, std::shared_ptr<Engine::Texture> renderTexture) {
    AimCamera(std::move(renderTexture));
    const Engine::Ref<Engine::SceneObject> model = Prisoners->Child(ModelIndexOf(modelKey));
    for (const auto& prisoner : Prisoners->Children())
        prisoner->SetActive(prisoner == model);
    for (const auto& attachment : Object().GetComponentsInChildren<StageAttachment>())
        attachment->Attach();
    // Follows the attachments, so that the layer is set on the tree as it will be played; the
    // camera's mask leaves out the other layers.
    Object().SetLayerRecursively(Engine::LayerId(kLayer));

    for (const std::string_view name : {PrisonerAnimationTrackName, PrisonerAnimationTrackFxName})
        if (const auto track = _director->FindTrack(name))
            track->binding = model;
    _director->SetRealTime(true);
    _director->Play();
}

bool TortureInstrumentTimeLine::IsOver() const {
    return _director->Time() >= _director->Duration();
}

void TortureInstrumentTimeLine::OnCreate() {
    if (BuildConfig::Instance().Debug)
        GMManager::AddCategoryDebug("镜头", {this, &TortureInstrumentTimeLine::DrawDebug});
}

void TortureInstrumentTimeLine::AimCamera(std::shared_ptr<Engine::Texture> renderTexture) {
    Engine::Camera& camera = *TimeLineCamera;
    camera.targetTexture = std::move(renderTexture);
    camera.cullingMask = Engine::LayerBit(kLayer);
    // A narrower screen sees more above and below, and never less to the sides.
    const float widening = std::max(1.0f, kStagedAspect / camera.Aspect());
    // An aspect of 0.45 gives 0.5625 / 0.45 = 1.25. On a wider screen the ratio is below 1, and
    // max leaves the framing as it is.
    camera.fieldOfView *= widening;
    camera.orthographicSize *= widening;
}

void TortureInstrumentTimeLine::DrawDebug() const {
    const Engine::SceneObject& camera = TimeLineCamera->Object();
    DebugGui::Label(camera.Name());
    DebugGui::Header("TimeLine主相机");
    DebugGui::Label(Engine::Format("Position: {0}", ToText(camera.Position())));
    DebugGui::Label(Engine::Format("Rotation: {0}", ToText(camera.EulerAngles())));
    DebugGui::Label(Engine::Format("Size:{0}", TimeLineCamera->orthographicSize));
}

} // namespace Gaolwick
