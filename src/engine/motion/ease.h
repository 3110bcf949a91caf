// The shapes of progress that tweens and authored animations can follow.
#pragma once

#include "engine/core/fields.h"

namespace Engine {

/// `Unset` lets the user choose its own default, and otherwise means `OutQuad`. `Shake` swings about the start, dying
/// down, and ends there; every other ease ends at 1.
DESCRIBED_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
               InOutCubic, InBack, OutBack, InOutBack, OutElastic, OutBounce, Shake);

/// With this the back eases go a tenth past their target.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The progress at `t`, which is clamped to 0..1.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace Engine
