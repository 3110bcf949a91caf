// The court's two old mirrors. One is dragged over a room, and through its glass shows what no eye sees: a clue that
// stays under its middle for a second is found. The other is turned with a finger round its middle, and the piece at
// its heart turns with it; once that has made its half turn, the souls in the glass change places and show a clue.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/motion/animation_sequence.h"
#include "engine/motion/tween.h"
#include "engine/render/box_collider.h"
#include "game/features/trial/minigames/clue_objects.h"

#include <optional>

namespace Gaolwick {

/// The mirror that is dragged. Any drag over the scene moves it, in the plane of its parent, which faces the camera;
/// a tap on it wakes it, and only then does its glass show, and look.
class AncientMirrorController final : public Engine::Component, public IInteractBlockByUI {
public:
    static constexpr float kLookDistance = 10;

    void SetInteractable(bool bValue) override { interactable = bValue; }
    void SetMirrorActive(bool bValue);
    /// Moves it by that many pixels of the screen.
    void Translate(Engine::Vec2 screenDelta);
    /// Looks along its back for a clue, and finds the one that it has stayed over long enough.
    void CheckClue();

    bool IsMirrorActive() const { return isMirrorActive; }
    std::optional<int> FocusClueID() const { return currFocusClueID; }
    float FocusTime() const { return currClueFocusTime; }

    float triggerClueTimeNeeded = 1;
    float Sensitivity = 1;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnSelected(Engine::Vec2 screenPoint);

    Engine::Ref<Engine::SceneObject> objMirrorGlass;
    Engine::MaybeRef<Engine::AnimationSequence> animMirrorShake;
    Engine::MaybeRef<Engine::BoxCollider> BoundsCollider;
    Engine::AudioClip WakeSound;

    Engine::Ref<Engine::SceneObject> parentTransform;
    bool interactable = true;
    bool isMirrorActive = false;
    float currClueFocusTime = 0;
    std::optional<int> currFocusClueID;

public:
    FIELDS(objMirrorGlass, animMirrorShake, BoundsCollider, WakeSound, triggerClueTimeNeeded, Sensitivity)
};

class SoulSwapRotateCenter;

/// The mirror that is turned: a finger on it turns it round its middle on the screen.
class RotateMirrorController final : public Engine::Component, public IInteractBlockByUI {
public:
    static constexpr float kClueDelaySeconds = 0.7f;

    Engine::Event<float> OnMirrorRotate;
    Engine::Event<> OnMirrorDragStart;
    Engine::Event<> OnMirrorDragEnd;
    Engine::Event<> OnSoulSwapDone;

    void SetInteractable(bool bValue) override { isInteractBlockByUI = !bValue; }
    bool IsInteractable() const { return !isInteractBlockByUI && canInteract; }
    bool IsRotating() const { return isRotate; }
    /// Waits a moment, then shows the clue of the swap.
    Engine::Routine TriggerClue();
    const Engine::Ref<MiniGameClueBase>& ClueNeedTrigger() const { return clueNeedTrigger; }
    const Engine::Ref<SoulSwapRotateCenter>& RotateCenter() const { return rotateCenter; }

    float RotateSensitivity = 1;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnSelected(Engine::Vec2 screenPoint);
    void OnDeselected();

    float ResetSeconds = 0.4f;
    Engine::MaybeRef<Engine::AnimationSequence> animSoulSwapDone;
    Engine::Ref<SoulSwapRotateCenter> rotateCenter;
    Engine::Ref<MiniGameClueBase> clueNeedTrigger;
    Engine::AudioClip TurnSound;
    Engine::AudioClip SwapSound;

    Engine::Vec3 rotateAxis{0};
    Engine::Vec2 thisScreenPos{0};
    Engine::Quat restRotation{1, 0, 0, 0};
    Engine::Tween animReset;
    bool isRotate = false;
    bool isInteractBlockByUI = false;
    bool canInteract = true;
    float turnedSinceSound = 0;

public:
    FIELDS(RotateSensitivity, ResetSeconds, animSoulSwapDone, rotateCenter, clueNeedTrigger, TurnSound, SwapSound)
};

/// The piece at the heart of the turned mirror, which turns as it is turned, and springs back with it.
class SoulSwapRotateCenter final : public Engine::Component {
public:
    static constexpr float kSwappedDegrees = 180;
    static constexpr float kSwapTolerance = 3;

    /// Whether it stands within a few degrees of its half turn.
    bool CheckIsSoulSwapDone() const;

    float RotateFactor = 1;

    void OnCreate() override;

private:
    void OnMirrorRotate(float mirrorRotateDegree);
    void OnMirrorDragStart();
    void OnMirrorDragEnd();
    void OnSoulSwapDone();

    Engine::Ref<RotateMirrorController> mirrorRotate;
    Engine::MaybeRef<Engine::AnimationSequence> animSoulSwapDone;
    float ResetSeconds = 0.4f;

    Engine::Vec3 rotateAxis{0};
    Engine::Quat restRotation{1, 0, 0, 0};
    Engine::Tween animReset;

public:
    FIELDS(RotateFactor, mirrorRotate, animSoulSwapDone, ResetSeconds)
};

/// Keeps its object inside a box, late in each frame.
class MiniGameConfineInCamView final : public Engine::Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::BoxCollider> Area;
    Engine::Bounds bonuds;

public:
    FIELDS(Area)
};

} // namespace Gaolwick
