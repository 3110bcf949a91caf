// Random numbers from the engine's generator.
#pragma once

namespace Gaolwick::RandomUtil {

/// Within 0..1.
float RandomUniform();
float RandomFloat(float fmin, float fmax);
/// Both ends are included.
int RandomInt(int imin, int imax);
/// A normally distributed sample, clamped to 0..1.
float RandomBoxMuller(float mu, float sigma);

/// The sample that two uniform draws stand for. `u1` may be 0.
float BoxMuller(float u1, float u2, float mu, float sigma);

} // namespace Gaolwick::RandomUtil
