/*
 * Hands out room in shared textures, turns skinned positions into texel bytes, and copies those
 * in. A caller reserves a range, packs its positions for the format of the range's texture, writes
 * the bytes at the range's start and then applies the texture. Only the packing touches no shared
 * state; the list of textures, their fill counts and their upload flags are changed without a
 * lock.
 */
#include "game/presentation/crowd/anim_texture.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/render/color32.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <list>
#include <utility>

namespace Gaolwick {

using namespace Engine;

namespace {

/// The three coordinates, each a half.
using HalfTexel = std::array<std::uint16_t, 3>;

// A list, because each Range keeps a pointer to its texture, which must stay valid when more are
// added.
struct AnimTextures {
    std::list<AnimTexture> all;
};

TextureFormat FormatOf(AnimAccuracy accuracy) {
    switch (accuracy) {
    case AnimAccuracy::Low:
        return TextureFormat::Rgba8;
    case AnimAccuracy::Medium:
        // The shader reads only the three coordinates, so a fourth half would be a quarter of the texture for nothing.
        return TextureFormat::RgbHalf;
    case AnimAccuracy::High:
        return TextureFormat::RgbaFloat;
    }
    throw std::out_of_range("Unknown AnimAccuracy");
}

template <class Texel>
std::vector<std::uint8_t> PackAs(std::span<const Vec3> positions, Vec2 bounds, Texel (*pack)(Vec4)) {
    std::vector<std::uint8_t> bytes(positions.size() * sizeof(Texel));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Maps bounds.x to 0 and bounds.y to 1, the same for all three coordinates: with bounds of
        // -1 and 3, a coordinate of 0 is stored as 0.25.
        const Texel texel = pack(Vec4((positions[i] - bounds.x) / (bounds.y - bounds.x), 1));
        std::memcpy(bytes.data() + i * sizeof(Texel), &texel, sizeof(Texel));
    }
    return bytes;
}

} // namespace

AnimTexture::Range AnimTexture::Reserve(long long length, AnimAccuracy accuracy) {
    // Checked in 64 bits, so that the narrowing to int below cannot lose anything.
    if (length < 0 || length > kTexelCount)
        throw Error(Format("it needs {0} texels, and an animation texture has {1}", length, kTexelCount));
    std::list<AnimTexture>& textures = RunState<AnimTextures>().all;
    const auto fits = std::ranges::find_if(textures, [&](const AnimTexture& t) { return t.AvailableSize() >= length; });
    AnimTexture& texture = fits != textures.end() ? *fits : textures.emplace_back(accuracy);
    // The start must be taken before the count grows. With 5000 texels used, it is x 904, y 2.
    const Range range{&texture, texture.WritePos()};
    texture._used += static_cast<int>(length);
    return range;
}

AnimTexture::AnimTexture(AnimAccuracy accuracy)
    : _texture(std::make_shared<Engine::Texture>(kSide, kSide, FormatOf(accuracy), TextureFilter::Nearest)) {}

std::vector<std::uint8_t> AnimTexture::Pack(TextureFormat format, std::span<const Vec3> positions, Vec2 bounds) {
    switch (format) {
    case TextureFormat::Rgba8:
        return PackAs<Color32>(positions, bounds, [](Vec4 v) { return ToColor32({v.r, v.g, v.b, v.a}); });
    case TextureFormat::RgbHalf:
        return PackAs<HalfTexel>(positions, bounds, [](Vec4 v) {
            return HalfTexel{glm::packHalf1x16(v.x), glm::packHalf1x16(v.y), glm::packHalf1x16(v.z)};
        });
    case TextureFormat::RgbaFloat:
        return PackAs<Vec4>(positions, bounds, [](Vec4 v) { return v; });
    // FormatOf yields neither of these.
    case TextureFormat::R8:
    case TextureFormat::RgbaHalf:
        break;
    }
    throw std::out_of_range("An animation texture has no such format");
}

void AnimTexture::Write(TexelPos start, std::span<const std::uint8_t> texels) {
    const std::size_t size = _texture->BytesPerTexel();
    if (texels.size() % size != 0)
        throw Error("The texels do not fit the animation texture's format");
    // The start becomes a linear index, so a range may begin mid-row and run on into the next
    // rows.
    _texture->Store(start.x + kSide * start.y, texels.size() / size, texels.data());
    _needApply = true;
}

void AnimTexture::Apply() {
    // When several bakes have written to one texture, the first call uploads for all and the rest
    // do nothing.
    if (std::exchange(_needApply, false))
        _texture->Apply();
}

} // namespace Gaolwick
