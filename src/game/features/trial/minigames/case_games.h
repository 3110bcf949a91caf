// The ways of a few particular investigations to uncover their clues. Each stands inside its scene beside the clue
// hunt, which still collects the clues and ends the game once all of them are found.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/motion/timeline.h"
#include "engine/motion/timeline_clips.h"
#include "engine/render/box_collider.h"
#include "game/features/trial/minigames/tap_props.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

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

} // namespace Gaolwick
