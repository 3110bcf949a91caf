// The texels of one clip at one level of detail. Making one reserves its range and starts skinning the clip on a
// worker. Vertex v of frame f then lies f * vertex count + v texels after the start.
//
// A clip that is too large, or whose data is faulty, is logged as an error and never becomes ready.
#pragma once

#include "engine/tasks/async.h"
#include "game/presentation/crowd/anim_texture.h"

namespace Gaolwick {

struct AnimClip;
struct CharacterAsset;

class BakeAnimData : public Engine::Referable {
public:
    BakeAnimData(int lod, const AnimClip& animClip, CharacterAsset& asset);

    /// Only then may a shader be pointed at the range.
    bool Ready() const { return _ready; }
    /// Null for a clip that found no room.
    AnimTexture* TargetAnimTexture() const { return _range.texture; }
    TexelPos StartPos() const { return _range.start; }
    long long Length() const { return _length; }

private:
    struct Job;
    static Job PrepareJob(int lod, const AnimClip& animClip, CharacterAsset& asset);
    static std::vector<Engine::Vec3> Skin(Job job);
    static std::vector<std::uint8_t> SkinAndPack(Job job, Engine::TextureFormat format, Engine::Vec2 bounds);
    Engine::Async<> BakeAnimAsync(Job job, Engine::Vec2 bounds);

    AnimTexture::Range _range{};
    long long _length = 0;
    bool _ready = false;
};

} // namespace Gaolwick
