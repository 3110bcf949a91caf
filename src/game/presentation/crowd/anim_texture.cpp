#include "game/presentation/crowd/anim_texture.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/render/color32.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <list>
#include <utility>

namespace Gaolwick {

using namespace Engine;

namespace {

struct AnimTextures {
    std::list<AnimTexture> all;
};

TextureFormat FormatOf(AnimAccuracy accuracy) {
    switch (accuracy) {
    case AnimAccuracy::Low:
        return TextureFormat::Rgba8;
    case AnimAccuracy::Medium:
        return TextureFormat::RgbaHalf;
    case AnimAccuracy::High:
        return TextureFormat::RgbaFloat;
    }
    throw std::out_of_range("Unknown AnimAccuracy");
}

template <class Pack>
void Store(Texture& texture, std::size_t first, std::span<const Vec3> positions, Vec2 bounds, Pack pack) {
    std::vector<std::invoke_result_t<Pack, Vec4>> texels;
    texels.reserve(positions.size());
    for (const Vec3& position : positions)
        texels.push_back(pack(Vec4((position - bounds.x) / (bounds.y - bounds.x), 1)));
    texture.Store(first, texels.size(), texels.data());
}

} // namespace

AnimTexture::Range AnimTexture::Reserve(long long length, AnimAccuracy accuracy) {
    if (length < 0 || length > kTexelCount)
        throw Error(Format("it needs {0} texels, and an animation texture has {1}", length, kTexelCount));
    std::list<AnimTexture>& textures = RunState<AnimTextures>().all;
    const auto fits = std::ranges::find_if(textures, [&](const AnimTexture& t) { return t.AvailableSize() >= length; });
    AnimTexture& texture = fits != textures.end() ? *fits : textures.emplace_back(accuracy);
    const Range range{&texture, texture.WritePos()};
    texture._used += static_cast<int>(length);
    return range;
}

AnimTexture::AnimTexture(AnimAccuracy accuracy)
    : _texture(std::make_shared<Engine::Texture>(kSide, kSide, FormatOf(accuracy), TextureFilter::Nearest)) {}

void AnimTexture::Write(TexelPos start, std::span<const Vec3> positions, Vec2 bounds) {
    const std::size_t first = start.x + kSide * start.y;
    if (_texture->Format() == TextureFormat::Rgba8)
        Store(*_texture, first, positions, bounds, [](Vec4 v) { return ToColor32({v.r, v.g, v.b, v.a}); });
    else if (_texture->Format() == TextureFormat::RgbaHalf)
        Store(*_texture, first, positions, bounds, [](Vec4 v) { return glm::packHalf(v); });
    else
        Store(*_texture, first, positions, bounds, [](Vec4 v) { return v; });
    _needApply = true;
}

void AnimTexture::Apply() {
    if (std::exchange(_needApply, false))
        _texture->Apply();
}

} // namespace Gaolwick
