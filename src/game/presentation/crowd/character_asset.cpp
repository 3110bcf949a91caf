#include "game/presentation/crowd/character_asset.h"

#include <algorithm>

namespace Gaolwick {
namespace {

template <class List, class Projection = std::identity>
std::optional<int> IndexOf(const List& list, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(list, name, projection);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

} // namespace

std::optional<int> CharacterAsset::GetAnimClipIndexByAlias(std::string_view animAlias) const {
    for (const AnimAlias& entry : AnimAliasList)
        if (entry.Alias == animAlias)
            if (const std::optional<int> index = GetAnimClipIndex(entry.AnimName))
                return index;
    return std::nullopt;
}

std::optional<int> CharacterAsset::GetAnimClipIndex(std::string_view animName) const {
    return IndexOf(AnimClips, animName, &AnimClip::Name);
}

std::optional<int> CharacterAsset::FindBoneIndex(std::string_view boneName) const {
    return IndexOf(BoneNames, boneName);
}

std::shared_ptr<BakeAnimData> CharacterAsset::GetBakeAnimData(int animClipIndex, int lodIndex) {
    AnimClip& clip = AnimClips.at(animClipIndex);
    for (auto lod = std::ssize(clip.LodAnimDataList); lod < std::ssize(SkinnedMeshLodList); ++lod)
        clip.LodAnimDataList.push_back(std::make_shared<BakeAnimData>(static_cast<int>(lod), clip, *this));
    return clip.LodAnimDataList.at(lodIndex);
}

} // namespace Gaolwick
