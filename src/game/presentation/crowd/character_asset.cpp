/*
 * Finds clips and bones by name, and hands out the baked data of a clip at one level of detail,
 * making it at the first request. The name searches give an index into the asset's own vectors, or
 * nothing. GetBakeAnimData fills the slots that NearestBakedLod reads, so a caller can fall back
 * on another ready level while the wanted one is not ready.
 */
#include "game/presentation/crowd/character_asset.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Gaolwick {
namespace {

template <class List, class Projection = std::identity>
std::optional<int> IndexOf(const List& list, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(list, name, projection);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

} // namespace

std::optional<int> CharacterAsset::GetAnimClipIndexByAlias(std::string_view animAlias) const {
    // An entry whose clip the asset lacks is passed over, so a later entry with the same alias can
    // still answer.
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
    if (lodIndex < 0 || lodIndex >= std::ssize(SkinnedMeshLodList))
        throw std::out_of_range("The crowd character has no such level of detail");
    // Must come before the slot is taken: the list may still be empty. Later calls leave its size
    // and its slots as they are.
    clip.LodAnimDataList.resize(SkinnedMeshLodList.size());
    std::shared_ptr<BakeAnimData>& data = clip.LodAnimDataList[lodIndex];
    if (!data)
        data = std::make_shared<BakeAnimData>(lodIndex, clip, *this);
    return data;
}

std::optional<int> CharacterAsset::NearestBakedLod(int animClipIndex, int lodIndex) const {
    const std::vector<std::shared_ptr<BakeAnimData>>& levels = AnimClips.at(animClipIndex).LodAnimDataList;
    std::optional<int> nearest;
    // The strict comparison keeps the finer level on a tie: with levels 0 and 2 ready, a request
    // for 1 gives 0.
    for (int lod = 0; lod < std::ssize(levels); ++lod)
        if (levels[lod] && levels[lod]->Ready() &&
            (!nearest || std::abs(lod - lodIndex) < std::abs(*nearest - lodIndex)))
            nearest = lod;
    return nearest;
}

} // namespace Gaolwick
