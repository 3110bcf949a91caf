#include "platform/images/sdl_image_decoder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <SDL2/SDL_image.h>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view data) {
    Stream stream(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), SDL_RWclose);
    if (!stream) {
        throw std::runtime_error(SDL_GetError());
    }
    return stream;
}

Surface Own(SDL_Surface* surface) {
    if (surface == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

Engine::Bitmap ToBitmap(const Surface& decoded, int width, int height) {
    const Surface surface = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Engine::Bitmap bitmap(std::min(width, surface->w), std::min(height, surface->h));
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        std::memcpy(bitmap.At(0, y), row, static_cast<std::size_t>(bitmap.width) * Engine::Bitmap::kChannels);
    }
    return bitmap;
}

} // namespace

Engine::Bitmap SdlImageDecoder::RasteriseSvg(std::string_view svg, int width, int height) {
    // The reader keeps the drawing's proportions and rounds up, which can cost or add a row or a column. The larger
    // scale of the two sides covers the whole bitmap, and what is over is cut off.
    Surface drawing = Own(IMG_LoadSizedSVG_RW(Open(svg).get(), width, 0));
    if (drawing->h < height) {
        drawing = Own(IMG_LoadSizedSVG_RW(Open(svg).get(), 0, height));
    }
    return ToBitmap(drawing, width, height);
}

Engine::Bitmap SdlImageDecoder::DecodePng(std::string_view png) {
    // The PNG reader starts its library on first use, in state that it shares.
    const std::lock_guard lock(_pngMutex);
    const Surface picture = Own(IMG_LoadPNG_RW(Open(png).get()));
    return ToBitmap(picture, picture->w, picture->h);
}

} // namespace Platform
