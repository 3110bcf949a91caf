// Texts for the debug console's pages about cameras and highlights.
#pragma once

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace Gaolwick {

inline std::string DebugText(const Engine::Vec3& vector) {
    return Engine::Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z);
}

} // namespace Gaolwick
