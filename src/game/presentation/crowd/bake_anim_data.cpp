#include "game/presentation/crowd/bake_anim_data.h"

#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "game/presentation/crowd/character_asset.h"

namespace Gaolwick {

using namespace Engine;

/// All that the worker reads, checked so that no index in it leads outside.
struct BakeAnimData::Job {
    int frameCount;
    int boneCount;
    std::vector<Mat4> frames;
    std::vector<Mat4> bindPoses;
    std::vector<BoneWeight> weights;
    std::vector<Vec3> vertices;
};

BakeAnimData::BakeAnimData(int lod, const AnimClip& animClip, CharacterAsset& asset) {
    Guarded(Format("Clip '{0}' of '{1}' cannot be baked", animClip.Name, asset.Name), [&] {
        const CharacterLodData& level = asset.SkinnedMeshLodList.at(lod);
        _length = static_cast<long long>(level.StaticMesh->VertexCount()) * animClip.FrameCount;
        _range = AnimTexture::Reserve(_length, CharacterAsset::kAnimAccuracy);
        BakeAnimAsync(PrepareJob(lod, animClip, asset), level.MinMaxBonePosBounds);
    });
}

BakeAnimData::Job BakeAnimData::PrepareJob(int lod, const AnimClip& animClip, CharacterAsset& asset) {
    CharacterLodData& level = asset.SkinnedMeshLodList[lod];
    const std::vector<Mat4>& frames = animClip.LodAnimFrames.at(lod)->Frames();
    if (level.Vertices.empty())
        for (const MeshVertex& vertex : level.StaticMesh->Vertices())
            level.Vertices.push_back(vertex.position);

    if (level.BoneCount <= 0 || std::ssize(frames) < static_cast<long long>(animClip.FrameCount) * level.BoneCount)
        throw Error("it has too few bone frames");
    if (std::ssize(level.Vertices) != level.StaticMesh->VertexCount() ||
        level.BoneWeights.size() != level.Vertices.size())
        throw Error("its vertices and bone weights do not match its mesh");
    const int boneLimit = std::min(level.BoneCount, static_cast<int>(level.BindPoses.size()));
    for (const BoneWeight& weight : level.BoneWeights)
        if (const int bone = std::ranges::max(weight.bones); bone >= boneLimit)
            throw Error(Format("a vertex is bound to bone {0}, and there are {1}", bone, boneLimit));

    return {animClip.FrameCount, level.BoneCount, frames, level.BindPoses, level.BoneWeights, level.Vertices};
}

std::vector<Vec3> BakeAnimData::Skin(Job job) {
    std::vector<Vec3> positions;
    positions.reserve(job.frameCount * job.vertices.size());
    std::vector<Mat4> bones(std::min<std::size_t>(job.boneCount, job.bindPoses.size()));
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(job.frameCount); ++frame) {
        for (std::size_t bone = 0; bone < bones.size(); ++bone)
            bones[bone] = job.frames[frame * job.boneCount + bone] * job.bindPoses[bone];
        for (std::size_t vertex = 0; vertex < job.vertices.size(); ++vertex) {
            const BoneWeight& weight = job.weights[vertex];
            Vec3 position(0);
            for (std::size_t slot = 0; slot < weight.bones.size(); ++slot)
                if (weight.weights[slot] != 0)
                    position += weight.weights[slot] * TransformPoint(bones[weight.bones[slot]], job.vertices[vertex]);
            positions.push_back(position);
        }
    }
    return positions;
}

std::vector<std::uint8_t> BakeAnimData::SkinAndPack(Job job, TextureFormat format, Vec2 bounds) {
    return AnimTexture::Pack(format, Skin(std::move(job)), bounds);
}

// The worker skins and packs, and the main thread only copies the texels in.
namespace {

/// A frame of the prison's day asks the bakers for at most 41,000 texels. A frame that asks for more, as a hearing
/// does when its cinematic shows everybody at full detail (670,000), has its clips skinned over several frames, each
/// character showing its nearest baked level meanwhile.
constexpr long long kTexelsStartedPerFrame = 64'000;

struct BakeTurns {
    std::int64_t frame = -1;
    long long started = 0;
};

/// Whether a clip of `length` texels may begin to be skinned in this frame. The first of a frame always may.
bool TakeBakeTurn(long long length) {
    BakeTurns& turns = RunState<BakeTurns>();
    if (std::exchange(turns.frame, Time::Frame()) != Time::Frame())
        turns.started = 0;
    if (turns.started > 0 && turns.started + length > kTexelsStartedPerFrame)
        return false;
    turns.started += length;
    return true;
}

} // namespace

Async<> BakeAnimData::BakeAnimAsync(Job job, Vec2 bounds) {
    const auto isTurn = [length = _length] { return TakeBakeTurn(length); };
    co_await Until(isTurn);
    auto skinning = OnWorker(&SkinAndPack, std::move(job), _range.texture->Texture()->Format(), bounds);
    const std::vector<std::uint8_t> texels = co_await skinning;
    _range.texture->Write(_range.start, texels);
    // Waiting lets all the ranges that are written in one frame share an upload.
    co_await EndOfFrame();
    _range.texture->Apply();
    _ready = true;
}

} // namespace Gaolwick
