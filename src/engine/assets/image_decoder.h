// The device interface that turns picture files into pixels. A run that never draws needs none.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/bitmap.h"

namespace Engine {

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // Both give straight (not premultiplied) alpha, and throw when the data cannot be read. Both must allow calls from
    // any thread, RasteriseSvg several at once.
    virtual Bitmap RasteriseSvg(std::string_view svg, int width, int height) = 0;
    virtual Bitmap DecodePng(std::string_view png) = 0;
};

// Gives the running engine its decoder.
void SetImageDecoder(std::shared_ptr<ImageDecoder> decoder);

} // namespace Engine
