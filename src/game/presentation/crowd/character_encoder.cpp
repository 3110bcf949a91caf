// Turns a skinned glTF model into a crowd character's asset.
#include "engine/core/error.h"
#include "engine/core/run_state.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "game/presentation/crowd/character_asset.h"

#include <algorithm>
#include <bit>
#include <map>
#include <tuple>

namespace Gaolwick {
namespace {

using namespace Engine;

constexpr const char* kCrowdMaterial = "Crowd";
constexpr std::string_view kSocketMark = "Slot";
constexpr float kMaxFPS = 25;
constexpr float kBonePosPrecision = 0.0005f;
/// Covers what rounding the bones can add to a vertex's reach.
constexpr float kBoundsMargin = 0.01f;

/// The clips of one file as they move one skeleton. Every model with that skeleton shares them.
struct EncodedClips {
    const Model* source;
    std::vector<std::string> boneNames;
    std::vector<Mat4> restMatrices;
    std::vector<AnimClip> clips{};
    /// For each bone, the box in which it stays in all of the clips.
    std::vector<Bounds> boneReach{};
};

struct Encoded {
    std::map<std::pair<const Model*, const Model*>, std::shared_ptr<CharacterAsset>> assets;
    std::vector<EncodedClips> clipSets;
    /// The models that the keys point to, held so that no other model can come to their addresses.
    std::vector<std::shared_ptr<const Model>> sources;
};

AnimClip EncodeClip(const Model& model, std::span<const int> joints, const ModelClip& source,
                    std::span<Bounds> boneReach) {
    // A loop's last key repeats its first, and is left out. A clip that ends needs its last key to stand on.
    const int steps = std::max(1, RoundToInt(source.length * kMaxFPS));
    AnimClip clip;
    clip.Name = source.name;
    clip.Length = source.length;
    clip.FrameRate = source.length > 0 ? static_cast<float>(steps) / source.length : kMaxFPS;
    clip.FrameCount = source.loops ? steps : steps + 1;
    clip.IsLoop = source.loops;

    const std::vector<int> binding = model.Bind(source);
    std::vector<Pose> poses = model.RestPoses();
    std::vector<Mat4> bones;
    for (int frame = 0; frame < clip.FrameCount; ++frame) {
        SampleClip(source, binding, static_cast<float>(frame) / clip.FrameRate, poses);
        const std::vector<Mat4> matrices = model.ModelMatrices(poses);
        for (std::size_t bone = 0; bone < joints.size(); ++bone) {
            bones.push_back(matrices[joints[bone]]);
            boneReach[bone].Encapsulate(Vec3(bones.back()[3]));
        }
    }
    clip.LodAnimFrames = {std::make_shared<LodAnimFramesData>(LodAnimFramesData::Compress(bones, kBonePosPrecision))};
    return clip;
}

const EncodedClips& EncodeClips(const Model& model, std::span<const int> joints, const Model& source) {
    EncodedClips wanted{&source, {}, {}};
    const std::vector<Mat4> rest = model.ModelMatrices(model.RestPoses());
    for (const int joint : joints) {
        wanted.boneNames.push_back(model.nodes[joint].name);
        wanted.restMatrices.push_back(rest[joint]);
        wanted.boneReach.push_back({Vec3(rest[joint][3]), Vec3(rest[joint][3])});
    }

    std::vector<EncodedClips>& sets = RunState<Encoded>().clipSets;
    for (const EncodedClips& set : sets)
        if (set.source == &source && set.boneNames == wanted.boneNames && set.restMatrices == wanted.restMatrices)
            return set;
    for (const ModelClip& clip : source.clips)
        wanted.clips.push_back(EncodeClip(model, joints, clip, wanted.boneReach));
    return sets.emplace_back(std::move(wanted));
}

/// The crowd shader finds normals by itself, so corners that differed only in those become one vertex, and one texel.
CharacterLodData Weld(const Mesh& skinned) {
    CharacterLodData lod;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::map<std::tuple<float, float, float, std::uint32_t, std::array<std::uint8_t, 4>, std::array<float, 4>>,
             std::uint32_t>
        known;
    for (const std::uint32_t index : skinned.Indices()) {
        const MeshVertex& vertex = skinned.Vertices()[index];
        const BoneWeight& weight = skinned.BoneWeights()[index];
        const Vec3& at = vertex.position;
        const auto [entry, isNew] = known.try_emplace(
            {at.x, at.y, at.z, std::bit_cast<std::uint32_t>(vertex.color), weight.bones, weight.weights},
            vertices.size());
        if (isNew) {
            vertices.push_back(vertex);
            lod.BoneWeights.push_back(weight);
        }
        indices.push_back(entry->second);
    }
    lod.StaticMesh = std::make_shared<Mesh>(skinned.Name());
    lod.StaticMesh->Set(vertices, indices);
    lod.BindPoses = skinned.BindPoses();
    lod.BoneCount = static_cast<int>(lod.BindPoses.size());
    return lod;
}

/// No vertex gets farther from a bone than it is in the bind pose, which bounds all frames without skinning any.
void MeasureReach(CharacterLodData& lod, std::span<const Bounds> boneReach) {
    Bounds reach = lod.StaticMesh->LocalBounds();
    for (std::size_t vertex = 0; vertex < lod.BoneWeights.size(); ++vertex) {
        const BoneWeight& weight = lod.BoneWeights[vertex];
        for (std::size_t slot = 0; slot < weight.bones.size(); ++slot) {
            if (weight.weights[slot] == 0)
                continue;
            const int bone = weight.bones[slot];
            const Vec3 fromBone = TransformPoint(lod.BindPoses[bone], lod.StaticMesh->Vertices()[vertex].position);
            const float radius = glm::length(fromBone) + kBoundsMargin;
            reach.Encapsulate({boneReach[bone].min - radius, boneReach[bone].max + radius});
        }
    }
    lod.MinMaxBonePosBounds = {std::min({reach.min.x, reach.min.y, reach.min.z}),
                               std::max({reach.max.x, reach.max.y, reach.max.z})};

    // Centred on the feet, so that a camera that follows the character looks at it.
    const Vec3 farthest = glm::max(-reach.min, reach.max);
    lod.StaticMesh->SetLocalBounds({{-farthest.x, reach.min.y, -farthest.z}, farthest});
}

std::shared_ptr<CharacterAsset> Encode(const Model& model, const Model& clipSource) {
    const auto isSkinned = [](const ModelNode& node) { return !node.joints.empty() && !node.parts.empty(); };
    const auto finest = std::ranges::find_if(model.nodes, isSkinned);
    if (finest == model.nodes.end())
        throw Error(model.path + ": a crowd character needs a skinned mesh");
    const EncodedClips& clips = EncodeClips(model, finest->joints, clipSource);

    auto asset = std::make_shared<CharacterAsset>();
    asset->Name = finest->name;
    asset->Material = Material::Load(kCrowdMaterial);
    asset->BoneNames = clips.boneNames;
    for (const std::string& bone : asset->BoneNames)
        if (bone.find(kSocketMark) != std::string::npos)
            asset->ExportBoneNames.push_back(bone);

    for (const ModelNode& node : model.nodes) {
        if (!isSkinned(node))
            continue;
        if (node.parts.size() != 1 || node.joints != finest->joints)
            throw Error(model.path + ": the meshes of a crowd character need one material each, and the same skin");
        MeasureReach(asset->SkinnedMeshLodList.emplace_back(Weld(*node.parts.front().mesh)), clips.boneReach);
    }

    asset->AnimClips = clips.clips;
    for (AnimClip& clip : asset->AnimClips)
        clip.LodAnimFrames = std::vector(asset->SkinnedMeshLodList.size(), clip.LodAnimFrames.front());
    return asset;
}

} // namespace

std::shared_ptr<CharacterAsset> CharacterAsset::Load(std::string_view model, std::string_view clips) {
    const std::shared_ptr<const Model> figure = Model::Load(model);
    const std::shared_ptr<const Model> clipSource = clips.empty() ? figure : Model::Load(clips);
    Encoded& encoded = RunState<Encoded>();
    std::shared_ptr<CharacterAsset>& asset = encoded.assets[{figure.get(), clipSource.get()}];
    if (!asset) {
        asset = Encode(*figure, *clipSource);
        encoded.sources.push_back(figure);
        encoded.sources.push_back(clipSource);
    }
    return asset;
}

} // namespace Gaolwick
