// The court's button on the main page, with one look for the day and one for the night, each with its drum.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/tasks/routine.h"
#include "engine/ui/button.h"

namespace Gaolwick {

class TrialMainPageEntry : public Engine::Component {
public:
    /// Makes the button open the list of cases, and sets the drums beating once the court has been shown to the player.
    void Init();
    void SetState(bool isNormal);

    bool IsHintShown() const { return _animHintBubble->Object().IsActiveSelf(); }
    bool IsDrumBeating() const { return _animDrumNormal->IsPlaying() && _animDrumHell->IsPlaying(); }

private:
    void StartDrums();
    /// Before the court has been shown to the player, a tap only tells him that it will sit soon.
    Engine::Routine ShowHintBubble();

    Engine::Ref<Engine::SceneObject> _normalLook;
    Engine::Ref<Engine::SceneObject> _hellLook;
    Engine::Ref<Engine::AnimationSequence> _animDrumNormal;
    Engine::Ref<Engine::AnimationSequence> _animDrumHell;
    Engine::Ref<Engine::AnimationSequence> _animHintBubble;

    Engine::TaskHandle _hint;

    FIELDS(_normalLook, _hellLook, _animDrumNormal, _animDrumHell, _animHintBubble)
};

} // namespace Gaolwick
