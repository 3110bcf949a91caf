/*
 * Writes a colour as hex text by scaling each channel to 255 and rounding, so 0.2 becomes 51,
 * written 33.
 */
#include "game/framework/util/color_extensions.h"

#include "engine/core/format.h"

namespace Gaolwick::ColorExtensions {

std::string ToHex(const Engine::Color& color) {
    auto toByte = [](float channel) { return Engine::RoundToInt(Engine::Clamp01(channel) * 255); };
    return Engine::Format("#{0:X2}{1:X2}{2:X2}", toByte(color.r), toByte(color.g), toByte(color.b));
}

} // namespace Gaolwick::ColorExtensions
