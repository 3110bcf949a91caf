// Pictures through SDL2_image. It needs no window and no SDL_Init.
//
// Its SVG reader draws shapes, paths, strokes and gradients, but no text, filters, clips or <use>.
#pragma once

#include "engine/assets/image_decoder.h"

#include <mutex>

namespace Platform {

class SdlImageDecoder final : public Engine::ImageDecoder {
public:
    Engine::Bitmap RasteriseSvg(std::string_view svg, int width, int height) override;
    Engine::Bitmap DecodePng(std::string_view png) override;

private:
    std::mutex _pngMutex;
};

} // namespace Platform
