/*
 * Turns an object towards the clip's angles, measuring from the start angles in each frame so that
 * nothing adds up.
 */
#include "game/presentation/cinematic/tween_rot_relative.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(TweenRotRelativeClip);
REGISTER_COMPONENT(TweenRotRelativeTrack);

void TweenRotRelativeBehaviour::OnUpdate(SceneObject& binding, float) {
    const auto* clip = GetData<TweenRotRelativeClip>();
    if (!clip)
        return;
    const float t = Clamp01(clip->AnimationCurve.Evaluate(Percent()));
    Vec3 angles = _rotStart;
    for (int axis = 0; axis < 3; ++axis) {
        // From 350 to 10 the turn is 20; from 10 to 350 it is 340, which becomes -20.
        const float turn = Repeat(clip->To[axis] - _rotStart[axis], 360);
        angles[axis] += (turn > 180 ? turn - 360 : turn) * t;
    }
    binding.SetLocalEulerAngles(angles);
}

} // namespace Gaolwick
