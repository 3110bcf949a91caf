// Makes a skeletal model stand or move, at the pace that an animator's "Speed" parameter reports.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class SkeletalPlayer;
} // namespace Engine

namespace Gaolwick {

class Gait final : public Engine::Component {
public:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SkeletalPlayer> _player;
    std::string _standingClip;
    std::string _movingClip;
    /// The speed, in metres a second, at which the moving clip's feet do not slide.
    float _clipSpeed = 1;

    FIELDS(_animator, _player, _standingClip, _movingClip, _clipSpeed)
};

} // namespace Gaolwick
