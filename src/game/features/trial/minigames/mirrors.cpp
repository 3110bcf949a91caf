/*
 * Runs two mirror puzzles and a bound for moving things. The ancient mirror is woken by a tap,
 * slides with the fingers inside its box and triggers a clue after its ray has rested on it long
 * enough. The rotating mirror turns about its own centre and passes each turn through its events
 * to the soul swap centre, which turns along. On release the mirror asks that centre whether it
 * stands at the swapped angle; if so the clue follows, and if not both swing back to rest.
 */
#include "game/features/trial/minigames/mirrors.h"

#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/features/trial/minigames/minigame_fingers.h"
#include "game/framework/audio/audio_manager.h"

#include <cmath>

namespace Gaolwick {

REGISTER_COMPONENT(AncientMirrorController);
REGISTER_COMPONENT(RotateMirrorController);
REGISTER_COMPONENT(SoulSwapRotateCenter);
REGISTER_COMPONENT(MiniGameConfineInCamView);

namespace {

std::uint32_t InvestigationLayers() {
    // The interface is left out, so that it cannot be what the mirror sees.
    return TrialMiniGameController::MiniGameCullingMask() & ~Engine::LayerBit("UI");
}

bool IsWithin(const Engine::SceneObject& object, const Engine::SceneObject& root) {
    for (const Engine::SceneObject* at = &object; at; at = at->Parent().Get())
        if (at == &root)
            return true;
    return false;
}

void Play(const Engine::AudioClip& clip) {
    if (clip)
        AudioManager::PlaySound(clip);
}

/// The signed angle in degrees from one point to another round a centre, anticlockwise on the screen above 0.
float TurnAround(Engine::Vec2 centre, Engine::Vec2 from, Engine::Vec2 to) {
    const Engine::Vec2 a = from - centre;
    const Engine::Vec2 b = to - centre;
    // Within one unit of the centre the direction is too unsteady to measure, and at the centre
    // there is none.
    if (glm::dot(a, a) < 1 || glm::dot(b, b) < 1)
        return 0;
    // The cross product gives the sign and the dot product the rest: from (10, 0) to (0, 10) round
    // the origin they are 100 and 0, which is 90 degrees.
    return std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)) / Engine::kDegToRad;
}

} // namespace

void AncientMirrorController::OnCreate() {
    parentTransform = Object().Parent();
    // Rays pass through the box: it only bounds.
    if (BoundsCollider)
        BoundsCollider->SetEnabled(false);
    interactable = true;
    SetMirrorActive(false);
    Engine::Gestures::Instance().onTap.Add(this, &AncientMirrorController::OnSelected);
}

void AncientMirrorController::OnSelected(Engine::Vec2 screenPoint) {
    // Further taps on a woken mirror do nothing, so the shake and the sound are not repeated.
    if (!isMirrorActive && IsUnderFinger(Object(), screenPoint))
        SetMirrorActive(true);
}

void AncientMirrorController::SetMirrorActive(bool bValue) {
    isMirrorActive = bValue;
    objMirrorGlass->SetActive(bValue);
    if (!bValue)
        return;
    if (animMirrorShake)
        animMirrorShake->Play();
    Play(WakeSound);
}

// Whatever the fingers do on the scene moves the mirror, at any speed of the game.
void AncientMirrorController::OnUpdate() {
    if (!interactable)
        return;
    const Engine::Gestures& gestures = Engine::Gestures::Instance();
    if (gestures.TouchCount() > 0) {
        const Engine::Vec2 delta = gestures.Center() - gestures.PreviousCenter();
        if (glm::dot(delta, delta) >= 1e-10f)
            Translate(delta);
    }
    // A sleeping mirror can be moved about but finds nothing.
    if (isMirrorActive)
        CheckClue();
}

void AncientMirrorController::Translate(Engine::Vec2 screenDelta) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera || !parentTransform)
        return;
    const Engine::Vec3 here = Object().Position();
    const Engine::Vec2 screen = Engine::Vec2(camera->WorldToScreenPoint(here)) + screenDelta * Sensitivity;
    // Back into the world at the same depth: where the ray through the new point meets the plane of the mirror that
    // faces the camera.
    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    const Engine::Vec3 facing = camera->Object().Forward();
    // The depth of the mirror before the camera, divided by the depth gained for each unit along
    // the ray: a depth of 6 at 0.8 a unit gives 7.5 units.
    const float along = glm::dot(here - ray.origin, facing) / glm::dot(ray.direction, facing);
    Engine::Vec3 world = ray.At(along);
    if (BoundsCollider) {
        const Engine::SceneObject& box = BoundsCollider->Object();
        const Engine::Vec3 half = glm::abs(BoundsCollider->size) * 0.5f;
        // Clamped in the box's own space, so the bound holds for a turned or scaled box as well.
        const Engine::Vec3 inBox = box.InverseTransformPoint(world);
        world = box.TransformPoint(glm::clamp(inBox, BoundsCollider->center - half, BoundsCollider->center + half));
    }
    const Engine::Vec3 local = parentTransform->InverseTransformPoint(world);
    // Local z is kept, so the mirror slides in its parent's plane and neither the ray nor the
    // clamp can shift its depth.
    Object().SetLocalPosition({local.x, local.y, Object().LocalPosition().z});
}

void AncientMirrorController::CheckClue() {
    // Looks out of the mirror's back side, against its forward direction.
    const Engine::Ray ray{Object().Position(), -Object().Forward()};
    const std::vector<Engine::RaycastHit> hits = Engine::RaycastAll(ray, InvestigationLayers(), kLookDistance);
    bool isSeen = false;
    for (const Engine::RaycastHit& hit : hits)
        isSeen |= !IsWithin(hit.collider->Object(), Object());
    // Hits on the mirror's own colliders do not count. When the ray meets nothing else, the focus
    // and its time stay as they were; a foreign object without a clue clears both below.
    if (!isSeen)
        return;
    Engine::Ref<MiniGameClueBase> clue;
    // Takes the first hit that belongs to a clue, even when something without one was hit before
    // it.
    for (const Engine::RaycastHit& hit : hits)
        if ((clue = hit.collider->GetComponentInParent<MiniGameClueBase>(Engine::Search::IncludeInactive)))
            break;
    if (!clue) {
        currFocusClueID.reset();
        currClueFocusTime = 0;
        return;
    }
    // Time spent over one clue counts for the next, which is what a hand that overshoots expects.
    if (currFocusClueID != clue->ClueID) {
        currFocusClueID = clue->ClueID;
        return;
    }
    // Unscaled, so the speed of the game does not change how long the mirror must rest.
    currClueFocusTime += Engine::Time::UnscaledDelta();
    if (currClueFocusTime >= triggerClueTimeNeeded) {
        // Starts the count afresh, so a mirror left in place tries again after another full wait;
        // the clue itself refuses if it may not be found twice.
        currClueFocusTime = 0;
        clue->Trigger();
    }
}

void RotateMirrorController::OnCreate() {
    // Stored once, as turning about this axis does not move it.
    rotateAxis = -Object().Forward();
    restRotation = Object().LocalRotation();
    if (const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main())
        thisScreenPos = Engine::Vec2(camera->WorldToScreenPoint(Object().Position()));
    canInteract = true;
    Engine::Gestures::Instance().onDown.Add(this, &RotateMirrorController::OnSelected);
}

void RotateMirrorController::OnSelected(Engine::Vec2 screenPoint) {
    if (!IsInteractable() || !IsUnderFinger(Object(), screenPoint))
        return;
    // The camera of the investigation may have come in after the mirror was made.
    if (const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main())
        thisScreenPos = Engine::Vec2(camera->WorldToScreenPoint(Object().Position()));
    isRotate = true;
    OnMirrorDragStart();
    // A swing back to rest that is still running would pull against the finger.
    animReset.Kill();
}

void RotateMirrorController::OnUpdate() {
    if (!isRotate)
        return;
    const Engine::Gestures& gestures = Engine::Gestures::Instance();
    if (gestures.TouchCount() == 0)
        return OnDeselected();
    // The angle covers this frame alone, from the previous place of the fingers to the present
    // one, so taking hold of the mirror does not make it jump.
    const float angle = TurnAround(thisScreenPos, gestures.PreviousCenter(), gestures.Center()) * RotateSensitivity;
    if (angle == 0)
        return;
    Object().SetRotation(Engine::AngleAxis(angle, rotateAxis) * Object().Rotation());
    OnMirrorRotate(angle);
    // Turns either way add up: with steps of 12 degrees the third makes 36, plays the sound and
    // sets the sum back to 0.
    if ((turnedSinceSound += std::abs(angle)) >= 30) {
        turnedSinceSound = 0;
        Play(TurnSound);
    }
}

void RotateMirrorController::OnDeselected() {
    if (!IsInteractable())
        return;
    isRotate = false;
    // Asked on release alone, so sweeping past the swapped angle does not finish the puzzle.
    if (!rotateCenter->CheckIsSoulSwapDone()) {
        OnMirrorDragEnd();
        animReset = Engine::Tweens::LocalRotate(Object(), restRotation, ResetSeconds)
                        .SetEase(Engine::Ease::OutBack)
                        .SetRealTime();
        return;
    }
    // From here on neither part is sent back to rest; both keep the angle at which they were let
    // go.
    canInteract = false;
    Play(SwapSound);
    // The clue waits for the sequence when there is one, and in both cases for the short delay of
    // TriggerClue.
    if (animSoulSwapDone)
        animSoulSwapDone->Play({this, [this] { Start(TriggerClue()); }});
    else
        Start(TriggerClue());
    OnSoulSwapDone();
}

Engine::Routine RotateMirrorController::TriggerClue() {
    co_await Engine::RealSeconds(kClueDelaySeconds);
    clueNeedTrigger->Trigger();
}

void SoulSwapRotateCenter::OnCreate() {
    rotateAxis = -Object().Forward();
    restRotation = Object().LocalRotation();
    mirrorRotate->OnMirrorRotate.Add(this, &SoulSwapRotateCenter::OnMirrorRotate);
    mirrorRotate->OnMirrorDragStart.Add(this, &SoulSwapRotateCenter::OnMirrorDragStart);
    mirrorRotate->OnMirrorDragEnd.Add(this, &SoulSwapRotateCenter::OnMirrorDragEnd);
    mirrorRotate->OnSoulSwapDone.Add(this, &SoulSwapRotateCenter::OnSoulSwapDone);
}

void SoulSwapRotateCenter::OnMirrorRotate(float mirrorRotateDegree) {
    // Follows in proportion: with a RotateFactor of 2, 10 degrees of the mirror turn this by 20,
    // and a negative factor turns it the other way.
    Object().SetRotation(Engine::AngleAxis(RotateFactor * mirrorRotateDegree, rotateAxis) * Object().Rotation());
}

void SoulSwapRotateCenter::OnMirrorDragStart() {
    animReset.Kill();
}

void SoulSwapRotateCenter::OnMirrorDragEnd() {
    animReset =
        Engine::Tweens::LocalRotate(Object(), restRotation, ResetSeconds).SetEase(Engine::Ease::OutBack).SetRealTime();
}

void SoulSwapRotateCenter::OnSoulSwapDone() {
    if (animSoulSwapDone)
        animSoulSwapDone->Play();
}

bool SoulSwapRotateCenter::CheckIsSoulSwapDone() const {
    // Brings the angle into 0 to 360 before comparing: -30 becomes 330, and 390 becomes 30.
    const float z = std::fmod(std::fmod(Object().LocalEulerAngles().z, 360.0f) + 360.0f, 360.0f);
    return std::abs(z - kSwappedDegrees) < kSwapTolerance;
}

void MiniGameConfineInCamView::OnCreate() {
    // Rays pass through it: it only bounds.
    Area->SetEnabled(false);
    // Measured once, so moving the area afterwards does not move the bound.
    bonuds = Area->WorldBounds();
}

void MiniGameConfineInCamView::OnLateUpdate() {
    // Each axis is clamped by itself, which puts an object outside at the nearest point of the box
    // and leaves one inside alone.
    Object().SetPosition(glm::clamp(Object().Position(), bonuds.min, bonuds.max));
}

} // namespace Gaolwick
