// What a crowd character is made of: a mesh for each level of detail, and clips as compressed bone frames. One asset
// serves all the characters of a model. docs/rendering.md tells how it gets to the screen.
#pragma once

#include "engine/render/mesh.h"
#include "game/presentation/crowd/bake_anim_data.h"
#include "game/presentation/crowd/lod_anim_frames_data.h"

#include <optional>
#include <string_view>

namespace Engine {
class Material;
}

namespace Gaolwick {

struct AnimAlias {
    std::string Alias;
    std::string AnimName;
};

struct CharacterLodData {
    /// In its bind pose. The order of its vertices is the order of the texels in a frame.
    std::shared_ptr<Engine::Mesh> StaticMesh;
    int BoneCount = 0;
    /// Every coordinate of every skinned vertex lies between these two.
    Engine::Vec2 MinMaxBonePosBounds{0, 1};
    std::vector<Engine::BoneWeight> BoneWeights;
    std::vector<Engine::Mat4> BindPoses;
    /// The positions that are skinned. When it is empty, the first bake fills it from the mesh.
    std::vector<Engine::Vec3> Vertices;
};

struct AnimClip {
    std::string Name;
    float Length = 0;
    float FrameRate = 0;
    int FrameCount = 0;
    bool IsLoop = false;
    /// For each level of detail. Levels and assets with the same skeleton share them.
    std::vector<std::shared_ptr<LodAnimFramesData>> LodAnimFrames;
    /// For each level of detail, null until the clip is first played at that level.
    std::vector<std::shared_ptr<BakeAnimData>> LodAnimDataList;
};

struct CharacterAsset {
    /// The format of the animation textures, for the whole program.
    static constexpr AnimAccuracy kAnimAccuracy = AnimAccuracy::Medium;

    /// The asset of a skinned glTF model, encoded once in a run. Its skinned meshes are the levels of detail, the
    /// finest first, and its bones with "Slot" in their names get sockets. `clips` names the model that holds the
    /// clips, if that is another one. Throws, naming the file, when the model cannot serve.
    static std::shared_ptr<CharacterAsset> Load(std::string_view model, std::string_view clips = {});

    std::string Name;
    std::shared_ptr<Engine::Material> Material;
    std::vector<std::string> ExportBoneNames;
    /// Of two entries with one alias, the first holds.
    std::vector<AnimAlias> AnimAliasList;
    std::vector<std::string> BoneNames;
    std::vector<CharacterLodData> SkinnedMeshLodList;
    std::vector<AnimClip> AnimClips;

    std::optional<int> GetAnimClipIndexByAlias(std::string_view animAlias) const;
    std::optional<int> GetAnimClipIndex(std::string_view animName) const;
    std::optional<int> FindBoneIndex(std::string_view boneName) const;

    /// The clip's range at that level, which may not be ready yet. The first call for a clip and a level starts
    /// baking it at that level alone: a level that is never shown, as the finest is not while the prison is seen from
    /// afar, takes no room in the animation texture. Throws for a level that the asset lacks.
    std::shared_ptr<BakeAnimData> GetBakeAnimData(int animClipIndex, int lodIndex);
    /// The level nearest to `lodIndex` at which the clip is ready, if there is one.
    std::optional<int> NearestBakedLod(int animClipIndex, int lodIndex) const;
};

} // namespace Gaolwick
