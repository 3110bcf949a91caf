/*
 * Works on whole bitmaps pixel by pixel in integer arithmetic: two functions change the colours in
 * place, and the third builds a bitmap of another size.
 */
#include "engine/assets/bitmap.h"

#include <algorithm>
#include <array>

namespace Engine {

// Adding 127 rounds to the nearest value: 100 at alpha 254 gives 25527 / 255 = 100, where plain
// division would give 99.
void Premultiply(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

void Desaturate(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        // The weights add up to 256, so white stays 255; alpha is left alone.
        std::fill_n(pixel, 3, static_cast<std::uint8_t>((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) / 256));
    }
}

Bitmap Resized(const Bitmap& bitmap, int width, int height) {
    Bitmap resized(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * bitmap.height / height;
        // At least one source row is taken, or enlarging would divide by a count of zero. From 5
        // rows to 2, the new rows cover 0 to 1 and 2 to 4.
        const int bottom = std::max(top + 1, (y + 1) * bitmap.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * bitmap.width / width;
            const int right = std::max(left + 1, (x + 1) * bitmap.width / width);
            std::array<std::uint64_t, Bitmap::kChannels> sums{};
            for (int row = top; row < bottom; ++row) {
                for (int i = 0; i < (right - left) * Bitmap::kChannels; ++i) {
                    sums[i % Bitmap::kChannels] += bitmap.At(left, row)[i];
                }
            }
            const std::uint64_t count = static_cast<std::uint64_t>(right - left) * (bottom - top);
            std::ranges::transform(sums, resized.At(x, y),
                                   [count](std::uint64_t sum) { return static_cast<std::uint8_t>(sum / count); });
        }
    }
    return resized;
}

} // namespace Engine
