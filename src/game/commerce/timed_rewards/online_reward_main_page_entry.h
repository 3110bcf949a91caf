// The main page's button for the online rewards: a countdown to the next reward, and a waving arm once it is ready.
#pragma once

#include "engine/ui/ui.h"

namespace Engine {
class AnimationSequence;
}

namespace Gaolwick {

class OnlineRewardMainPageEntry : public Engine::Component {
public:
    void RefreshData();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimeChanged(int seconds);

    Engine::Ref<Engine::Button> _btnOnlineReward;
    Engine::Ref<Engine::SceneObject> _objTimeRemainUnit;
    Engine::Ref<Engine::Text> _textTimeRemain;
    Engine::Ref<Engine::SceneObject> _objReadyHintUnit;
    Engine::Ref<Engine::SceneObject> _objBlinkEffect;
    Engine::Ref<Engine::AnimationSequence> _animArmSwing;
    Engine::Ref<Engine::AnimationSequence> _animBreath;

    FIELDS(_btnOnlineReward, _objTimeRemainUnit, _textTimeRemain, _objReadyHintUnit, _objBlinkEffect, _animArmSwing,
           _animBreath)
};

/// "mm:ss" of the seconds left until a reward; hours are not shown.
std::string OnlineRewardCountdown(int unlockMinutes, int seconds);

} // namespace Gaolwick
