// Things in an investigation that answer a tap without being clues: a sack that is shoved aside, a lid that is lifted.
// What a tap does is authored as the names of operations, which the prop's own object and those above it are offered
// in turn (as a timeline's event is), so that a prop can tell the game around it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/motion/animation_sequence.h"
#include "engine/motion/timeline_clips.h"
#include "engine/render/particle_system.h"
#include "game/features/trial/minigames/clue_objects.h"

namespace Gaolwick {

/// Runs its actions on a tap: on the first two, or on every one with `AllowRepeatTap`.
class TapObjSingleAction final : public TrialMiniGameTapObj {
public:
    /// Answers whether a tap would still act.
    bool CheckCanTap() const { return AllowRepeatTap || TapCount() < 2; }
    void OnTap() override;
    int TapCount() const { return _tapCount; }

    void OnFirstFrame() override { _interactableSelf = true; }

    bool DisableSelfWhenTap = false;
    bool AllowRepeatTap = false;
    std::vector<std::string> TapAction;

private:
    int _tapCount = 0;

public:
    FIELDS(DisableSelfWhenTap, AllowRepeatTap, TapAction)
};

/// Runs the next of its actions on each tap, until they are used up.
class TapObjSequenceAction final : public TrialMiniGameTapObj {
public:
    void OnTap() override;
    int CurrIndex() const { return currIndex; }

    void OnFirstFrame() override { _interactableSelf = true; }

    bool DisableSelfWhenTap = false;
    /// An empty one does nothing but count.
    std::vector<std::string> ActionList;

private:
    int currIndex = 0;

public:
    FIELDS(DisableSelfWhenTap, ActionList)
};

/// Plays its animation, its burst of particles and its sound when an action, a timeline's event or the game names its
/// operation.
class MiniGameReaction final : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    bool OnAnimationEvent(std::string_view name) override;

private:
    std::string Call;
    Engine::MaybeRef<Engine::AnimationSequence> Anim;
    Engine::MaybeRef<Engine::ParticleSystem> Burst;
    Engine::AudioClip Sound;

    FIELDS(Call, Anim, Burst, Sound)
};

/// Offers each of the actions to the object and those above it; an action that nothing answers is a fault of the scene.
void RunSceneActions(Engine::SceneObject& object, const std::vector<std::string>& actions);

} // namespace Gaolwick
