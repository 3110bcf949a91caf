/*
 * Keeps a block's numbers and textures in unsorted lists, searched from the front. A setter
 * searches before it adds, so an id stands at most once among the numbers and once among the
 * textures. A new number takes a free place in the block itself and goes to the vector only when
 * those are taken.
 */
#include "engine/render/property_block.h"

namespace Engine {
namespace {

// The return type follows the constness of the list. The pointer leads into the list, so adding an
// entry later may leave it dangling.
template <class Entries>
auto Find(Entries& entries, PropertyId id) -> decltype(&entries.front().second) {
    for (auto& [key, value] : entries)
        if (key == id)
            return &value;
    return nullptr;
}

} // namespace

void PropertyBlock::SetVector(PropertyId id, const Vec4& value) {
    if (Vec4* existing = FindNumber(*this, id))
        *existing = value;
    else if (_nearCount < kNearCount)
        _near[_nearCount++] = {id, value};
    else
        _vectors.emplace_back(id, value);
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    if (auto* existing = Find(_textures, id))
        *existing = std::move(texture);
    else
        _textures.emplace_back(id, std::move(texture));
}

void PropertyBlock::Clear() {
    // Old pairs stay in `_near`, but no search reads past the count.
    _nearCount = 0;
    _vectors.clear();
    _textures.clear();
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Vec4* value = FindVector(id);
    return value ? *value : Vec4(0.0f);
}

const Vec4* PropertyBlock::FindVector(PropertyId id) const {
    return FindNumber(*this, id);
}

template <class Block>
auto PropertyBlock::FindNumber(Block& block, PropertyId id) -> decltype(&block._near.front().second) {
    for (std::size_t entry = 0; entry < block._nearCount; ++entry)
        if (block._near[entry].first == id)
            return &block._near[entry].second;
    return block._vectors.empty() ? nullptr : Find(block._vectors, id);
}

const Texture* PropertyBlock::FindTexture(PropertyId id) const {
    const auto* texture = Find(_textures, id);
    // Null also comes back for an id that was set to a null texture.
    return texture ? texture->get() : nullptr;
}

} // namespace Engine
