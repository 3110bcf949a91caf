// A picture read back from the renderer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

struct Image {
    int width = 0;
    int height = 0;
    /// Red, green, blue and alpha bytes, the top row first.
    std::vector<std::uint8_t> pixels;

    /// Throws when the file cannot be written.
    void WritePng(const std::string& path) const;
};

} // namespace Platform
