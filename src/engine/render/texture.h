// A picture in main memory, which the render device copies when it is first drawn and again, row by row, as it changes.
// Row 0 is the top of the picture and has v = 0, in render targets too. Colours are sRGB. Addressing is clamped, and
// there are no mip levels. Share a texture through std::shared_ptr<Texture>.
#pragma once

#include "engine/render/device_resource.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

enum class TextureFormat { R8, Rgba8, RgbHalf, RgbaHalf, RgbaFloat };
enum class TextureFilter { Linear, Nearest };

class Texture : public DeviceResource {
public:
    struct Rows {
        int first = 0;
        int count = 0;
    };

    /// A texture of zeroes. Throws when a side is not positive.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8,
            TextureFilter filter = TextureFilter::Linear);
    /// A texture that a camera draws into. It has a depth buffer, and no texels in main memory.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    TextureFilter Filter() const { return _filter; }
    bool IsRenderTarget() const { return !_texels; }
    int BytesPerTexel() const;
    /// All texels, row after row with no padding.
    std::span<const std::uint8_t> Texels() const { return {_texels.get(), _texels ? ByteCount() : 0}; }

    /// Copies a block of texels in, to be seen from the next drawing on. `pitch` is the distance in bytes between the
    /// source's rows, or 0 when they have no padding. Throws when the block does not lie inside the texture.
    void Write(int x, int y, int width, int height, const void* source, int pitch = 0);
    /// Sets every texel to zero.
    void Clear();
    /// Has the system give the memory that holds these bytes now, leaving them as they are, so that writing them later
    /// does not wait for it. Throws when the run does not lie inside the texture.
    void TakeMemory(std::size_t firstByte, std::size_t count);

    /// Stores a run of texels that starts at `column + width * row` and goes on over the ends of rows. The device is
    /// not told until Apply.
    void Store(std::size_t firstTexel, std::size_t count, const void* source);
    /// Publishes what Store has changed.
    void Apply();

    /// For devices: the smallest band of rows that holds every change made after that version.
    Rows RowsChangedSince(std::uint32_t version) const;

private:
    struct Free {
        void operator()(std::uint8_t* texels) const;
    };

    std::size_t ByteCount() const { return static_cast<std::size_t>(_width) * _height * BytesPerTexel(); }
    void MarkRows(int first, int count);

    int _width;
    int _height;
    TextureFormat _format;
    TextureFilter _filter;
    std::unique_ptr<std::uint8_t[], Free> _texels;
    std::vector<std::uint32_t> _rowVersions;
};

} // namespace Engine
