// A colour as vertices carry it: four bytes, sRGB, alpha not premultiplied.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace Engine {

struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

/// A value in 0..1 as a byte; values outside are clamped.
constexpr std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>((value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f) * 255.0f + 0.5f);
}

inline Color32 ToColor32(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace Engine
