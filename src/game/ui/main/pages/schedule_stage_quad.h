// One stage's block on the schedule page.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "game/config/enums/actor_enums.h"
#include "game/config/fwd.h"

namespace Gaolwick {

class ScheduleStageQuad : public Engine::UiComponent {
public:
    /// `startY` is its top edge, and negative.
    void Init(float height, float startY, const ScheduleStage& stage);
    /// It shakes, and then breathes until it is left.
    void OnStageEnter();
    void OnStageExit();

private:
    Engine::Ref<Engine::Text> _textMain;
    Engine::Ref<Engine::Image> _ground;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::SceneObject> _highlight;
    Engine::OrderedMap<ScheduleStageType, Engine::Color> _colors;
    Engine::Ref<Engine::AnimationSequence> _animShake;
    Engine::Ref<Engine::AnimationSequence> _animBreath;

    FIELDS(_textMain, _ground, _icon, _highlight, _colors, _animShake, _animBreath)
};

} // namespace Gaolwick
