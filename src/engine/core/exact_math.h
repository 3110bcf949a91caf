// What must come out to the very bits of the plain way of writing it, done with fewer operations, as it runs for
// every actor in every frame: a walker's facing.
#pragma once

#include "engine/core/math.h"

namespace Engine {

/// `LookRotation(Normalized({direction.x, 0, direction.z}))` to the bit, or none when that level vector is zero: the
/// way a walker faces.
std::optional<Quat> LevelLookRotation(const Vec3& direction);

} // namespace Engine
