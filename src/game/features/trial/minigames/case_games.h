// The ways of a few particular investigations to uncover their clues. Each stands inside its scene beside the clue
// hunt, which still collects the clues and ends the game once all of them are found.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/motion/timeline.h"
#include "engine/motion/timeline_clips.h"
#include "engine/render/box_collider.h"
#include "engine/ui/text.h"
#include "game/features/trial/minigames/tap_props.h"

namespace Gaolwick {

class TrialMiniGameLiMaoPage;

/// A heap of rice bags over the second layer of a scene: once every bag has been tapped, the heap is carried off and
/// what lay under it can be tapped.
class CaseGameItem_RiceBag final : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    /// The bags' taps call it.
    void CheckAllClick();
    bool OnAnimationEvent(std::string_view name) override;

    const std::vector<Engine::Ref<TapObjSingleAction>>& Bags() const { return AllRiceBag; }

    void OnCreate() override;

private:
    void OnAnimDone();

    std::vector<Engine::Ref<TapObjSingleAction>> AllRiceBag;
    std::vector<Engine::Ref<Engine::BoxCollider>> Layer2Colliders;
    Engine::Ref<Engine::AnimationSequence> Anim;

public:
    FIELDS(AllRiceBag, Layer2Colliders, Anim)
};

/// A robe that is beaten three times with a stick: each swing plays the cinematic once and shakes out the next of its
/// three clues. The button is on a page of its own, which comes and goes with the robe.
class HitClothController final : public Engine::Component,
                                 public Engine::AnimationEventReceiver,
                                 public IInteractBlockByUI {
public:
    static constexpr int kHits = 3;

    /// The page's button calls it.
    void PlayHit();
    /// The cinematic calls it at its end.
    void OnPlayDone();
    void TriggerClue();
    void UpdateBtn();
    bool IsCinematicPlaying() const { return _isCinematicPlaying; }
    int HitCount() const { return hitCount; }
    const std::vector<Engine::Ref<MiniGameClueBase>>& Clues() const { return clues; }

    /// While a clue is shown, the button does nothing.
    void SetInteractable(bool bValue) override { _isInteractable = bValue; }
    bool OnAnimationEvent(std::string_view name) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<MiniGameClueBase>> clues;
    Engine::Ref<Engine::PlayableDirector> director;

    Engine::Ref<TrialMiniGameLiMaoPage> liMaoPage;
    Engine::Ref<Engine::Text> TextHit;
    int hitCount = 0;
    bool _isCinematicPlaying = false;
    bool _isInteractable = true;

public:
    FIELDS(clues, director)
};

} // namespace Gaolwick
