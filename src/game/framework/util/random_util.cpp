/*
 * Shapes the engine's uniform draws into ranges, whole numbers and normal samples.
 */
#include "game/framework/util/random_util.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gaolwick::RandomUtil {

float RandomUniform() {
    return Engine::Random::Value();
}

float RandomFloat(float fmin, float fmax) {
    return Engine::Random::Range(fmin, fmax);
}

int RandomInt(int imin, int imax) {
    // Computed in double because the full int range does not fit in an int. For 1..6, a draw of
    // exactly 1 would give 7, hence the cap.
    const double width = static_cast<double>(imax) + 1 - imin;
    return std::min(imax, Engine::FloorToInt(imin + width * RandomUniform()));
}

float RandomBoxMuller(float mu, float sigma) {
    // Drawn in its own statement because C++ leaves the order of argument evaluation open.
    const float u1 = RandomUniform();
    return BoxMuller(u1, RandomUniform(), mu, sigma);
}

float BoxMuller(float u1, float u2, float mu, float sigma) {
    const float radius = std::sqrt(-2 * std::log(std::max(u1, std::numeric_limits<float>::min())));
    return Engine::Clamp01(radius * std::cos(2 * Engine::kPi * u2) * sigma + mu);
}

} // namespace Gaolwick::RandomUtil
