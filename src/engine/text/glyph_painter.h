// Paints single glyphs with FreeType, unhinted, so that a text has the same shape at every size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/bitmap.h"
#include "engine/core/math.h"

namespace Engine {

class GlyphPainter {
public:
    // Lengths are pixels.
    struct Request {
        std::uint32_t glyph = 0;
        int size = 0;
        // How far the glyph is grown on every side.
        float spread = 0;
        // The bitmap's bottom left corner, from the glyph's origin.
        Vec2 corner{0, 0};
        int width = 0;
        int height = 0;
    };

    // The file is not opened until the first glyph is painted. Given the file's bytes already in memory (mapped by
    // whoever shares them, and kept alive by `owner`), the painter reads those and maps nothing of its own.
    explicit GlyphPainter(std::string fontFile, std::span<const unsigned char> bytes = {},
                          std::shared_ptr<const void> owner = nullptr);
    ~GlyphPainter();

    // White, with premultiplied alpha.
    Bitmap Paint(const Request& request);

private:
    struct FreeType;

    std::string _fontFile;
    std::span<const unsigned char> _bytes;
    std::shared_ptr<const void> _owner;
    std::unique_ptr<FreeType> _freeType;
};

} // namespace Engine
