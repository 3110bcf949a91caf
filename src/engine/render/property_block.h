// Named values for shaders. A block belongs to a material, to one renderer, or to the whole frame. Every number is
// kept as four floats, of which a shader reads as many as it declares.
#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

/// A property's name in a form that is cheap to compare.
class PropertyId {
public:
    /// The empty name's.
    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * kFnvPrime;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint64_t kFnvPrime = 0x100000001b3;
    std::uint64_t _hash = 0xcbf29ce484222325;
};

class PropertyBlock {
public:
    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetColor(PropertyId id, const Color& value) { SetVector(id, Vec4(value.r, value.g, value.b, value.a)); }
    void SetVector(PropertyId id, const Vec4& value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    void Clear();

    /// These three give zeroes for a property that is not set.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;

    /// These two give null for a property that is not set.
    const Vec4* FindVector(PropertyId id) const;
    const Texture* FindTexture(PropertyId id) const;

    bool IsEmpty() const { return _nearCount == 0 && _vectors.empty() && _textures.empty(); }

private:
    template <class Block>
    static auto FindNumber(Block& block, PropertyId id) -> decltype(&block._near.front().second);

    /// The first few numbers lie in the block itself: a renderer has one or two, which are then read and written
    /// with no step to the heap. The rest follow in `_vectors`.
    static constexpr std::size_t kNearCount = 2;
    std::array<std::pair<PropertyId, Vec4>, kNearCount> _near{};
    std::uint8_t _nearCount = 0;
    std::vector<std::pair<PropertyId, Vec4>> _vectors;
    std::vector<std::pair<PropertyId, std::shared_ptr<Texture>>> _textures;
};

} // namespace Engine
