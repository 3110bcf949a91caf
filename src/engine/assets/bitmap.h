// Pixels in memory: four bytes each (red, green, blue, alpha), rows from the top, no gaps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    // A transparent bitmap.
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows * kChannels) {}

    std::uint8_t* At(int x, int y) { return pixels.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return pixels.data() + Offset(x, y); }

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
};

// From straight alpha to premultiplied.
void Premultiply(Bitmap& bitmap);
// Takes the colour out.
void Desaturate(Bitmap& bitmap);
// Each new pixel is the mean of those that it covers, so the alpha should be premultiplied.
Bitmap Resized(const Bitmap& bitmap, int width, int height);

} // namespace Engine
