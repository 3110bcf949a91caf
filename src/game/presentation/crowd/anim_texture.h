// The textures that all crowd characters read their vertices from. Ranges of texels are handed out first fit, never
// span two textures, and are never given back.
#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Gaolwick {

/// Eight, sixteen or thirty-two bits to a coordinate.
enum class AnimAccuracy { Low, Medium, High };

struct TexelPos {
    int x = 0;
    int y = 0;

    bool operator==(const TexelPos&) const = default;
};

class AnimTexture {
public:
    static constexpr int kSide = 2048;
    static constexpr int kTexelCount = kSide * kSide;

    struct Range {
        AnimTexture* texture;
        TexelPos start;
    };
    /// Throws for a length that no texture can hold, and for an unknown accuracy when a new texture is needed.
    static Range Reserve(long long length, AnimAccuracy accuracy);

    explicit AnimTexture(AnimAccuracy accuracy);

    const std::shared_ptr<Engine::Texture>& Texture() const { return _texture; }
    TexelPos WritePos() const { return {_used % kSide, _used / kSide}; }
    int AvailableSize() const { return kTexelCount - _used; }

    /// One texel for each position, as its place between the two `bounds`, in the bytes of that format. It touches
    /// nothing else, so a worker can make them.
    static std::vector<std::uint8_t> Pack(Engine::TextureFormat format, std::span<const Engine::Vec3> positions,
                                          Engine::Vec2 bounds);
    /// Stores texels that `Pack` made for this texture's format, row after row.
    void Write(TexelPos start, std::span<const std::uint8_t> texels);
    /// Both of those at once.
    void Write(TexelPos start, std::span<const Engine::Vec3> positions, Engine::Vec2 bounds) {
        Write(start, Pack(_texture->Format(), positions, bounds));
    }
    /// Uploads what has been written since the last call, if anything has.
    void Apply();

private:
    std::shared_ptr<Engine::Texture> _texture;
    int _used = 0;
    bool _needApply = false;
};

} // namespace Gaolwick
