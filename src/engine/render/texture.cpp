/*
 * Keeps texels in main memory and a version for each row, so that a device can copy only what
 * changed. Store copies a run in and stamps its rows one version ahead; Apply then moves the
 * texture's own version on. Write and Clear do both steps themselves, while callers of Store may
 * gather several runs before one Apply. RowsChangedSince turns the stamps into a single band.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace Engine {

Texture::Texture(int width, int height, TextureFormat format, TextureFilter filter)
    : _width(width), _height(height), _format(format), _filter(filter) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A texture needs a positive width and height");
    // The large textures fill slowly, and calloc's zeroes take neither time nor memory until they are written to.
    _texels.reset(static_cast<std::uint8_t*>(std::calloc(ByteCount(), 1)));
    if (!_texels)
        throw std::bad_alloc();
    // Rows start at the present version, so a caller that names an older one gets them all.
    _rowVersions.resize(height, Version());
}

void Texture::Free::operator()(std::uint8_t* texels) const {
    std::free(texels);
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    // Having no texels is what marks a render target: Texels is then empty, Write throws, and so
    // does Store for a run that is not empty.
    texture->_texels.reset();
    return texture;
}

int Texture::BytesPerTexel() const {
    switch (_format) {
    case TextureFormat::R8:
        return 1;
    case TextureFormat::Rgba8:
        return 4;
    case TextureFormat::RgbHalf:
        return 6;
    case TextureFormat::RgbaHalf:
        return 8;
    case TextureFormat::RgbaFloat:
        return 16;
    }
    throw std::out_of_range("Unknown texture format");
}

void Texture::Write(int x, int y, int width, int height, const void* source, int pitch) {
    // Subtracting from the size cannot overflow, as x + width could.
    if (IsRenderTarget() || x < 0 || y < 0 || width < 0 || height < 0 || width > _width - x || height > _height - y)
        throw std::out_of_range("The block does not lie inside the texture");
    if (width == 0 || height == 0)
        return;
    const std::ptrdiff_t stride = pitch != 0 ? pitch : width * BytesPerTexel();
    const auto* rows = static_cast<const std::uint8_t*>(source);
    for (int row = 0; row < height; ++row)
        Store(static_cast<std::size_t>(y + row) * _width + x, width, rows + row * stride);
    Apply();
}

void Texture::Clear() {
    std::fill_n(_texels.get(), Texels().size(), 0);
    MarkRows(0, _height);
    Apply();
}

void Texture::TakeMemory(std::size_t firstByte, std::size_t count) {
    if (firstByte > Texels().size() || count > Texels().size() - firstByte)
        throw std::out_of_range("The run does not lie inside the texture");
    // A system page is at least this large. Adding nothing still writes, so the page is the process's own after it.
    constexpr std::size_t kStep = 4096;
    for (std::size_t byte = firstByte; byte < firstByte + count; byte += kStep)
        std::atomic_ref<std::uint8_t>(_texels[byte]).fetch_add(0, std::memory_order_relaxed);
    // The steps count from firstByte, not from a page's start, so they can miss the last page: for
    // 8192 bytes from 100 they touch 100 and 4196, and this touches 8291.
    if (count > 0)
        std::atomic_ref<std::uint8_t>(_texels[firstByte + count - 1]).fetch_add(0, std::memory_order_relaxed);
}

void Texture::Store(std::size_t firstTexel, std::size_t count, const void* source) {
    const std::size_t texelSize = BytesPerTexel();
    const std::size_t total = Texels().size() / texelSize;
    if (firstTexel > total || count > total - firstTexel)
        throw std::out_of_range("The run does not lie inside the texture");
    if (count == 0)
        return;
    std::memcpy(_texels.get() + firstTexel * texelSize, source, count * texelSize);
    // With a width of 100, a run of 100 texels from 250 ends at 349, so rows 2 and 3 are marked.
    const int firstRow = static_cast<int>(firstTexel / _width);
    const int lastRow = static_cast<int>((firstTexel + count - 1) / _width);
    MarkRows(firstRow, lastRow - firstRow + 1);
}

void Texture::Apply() {
    NextVersion();
}

// Trims unchanged rows from both ends but keeps those between: with rows 2 and 7 changed, the band
// starts at 2 and counts 6. With none changed the count is 0.
Texture::Rows Texture::RowsChangedSince(std::uint32_t version) const {
    const auto changed = [&](int row) { return _rowVersions[row] > version; };
    int first = 0;
    int end = _height;
    while (first < end && !changed(first))
        ++first;
    while (end > first && !changed(end - 1))
        --end;
    return {first, end - first};
}

void Texture::MarkRows(int first, int count) {
    std::fill_n(_rowVersions.begin() + first, count, Version() + 1);
}

} // namespace Engine
