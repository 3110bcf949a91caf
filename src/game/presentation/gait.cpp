#include "game/presentation/gait.h"

#include "engine/motion/animator.h"
#include "engine/render/skeletal_player.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace Gaolwick {
namespace {

constexpr float kStandingSpeed = 0.1f;
/// A jump to the start of a path reads as an enormous speed for one frame.
constexpr float kFastestPace = 2.5f;

} // namespace

REGISTER_COMPONENT(Gait);

void Gait::OnUpdate() {
    const float speed = _animator->GetFloat("Speed");
    const bool isMoving = speed > kStandingSpeed;
    const std::string& clip = isMoving ? _movingClip : _standingClip;
    if (_player->CurrentClip() != clip)
        _player->Play(clip);
    _player->speed = isMoving ? std::min(speed / _clipSpeed, kFastestPace) : 1;
}

} // namespace Gaolwick
