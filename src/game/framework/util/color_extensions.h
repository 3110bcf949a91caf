// Colours as rich text writes them.
#pragma once

#include "engine/core/math.h"

#include <string>

namespace Gaolwick::ColorExtensions {

/// "#RRGGBB", with each channel clamped to 0..1. The alpha is left out.
std::string ToHex(const Engine::Color& color);

} // namespace Gaolwick::ColorExtensions
