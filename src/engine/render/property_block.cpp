#include "engine/render/property_block.h"

namespace Engine {
namespace {

template <class Entries>
auto Find(Entries& entries, PropertyId id) -> decltype(&entries.front().second) {
    for (auto& [key, value] : entries)
        if (key == id)
            return &value;
    return nullptr;
}

} // namespace

void PropertyBlock::SetVector(PropertyId id, const Vec4& value) {
    if (Vec4* existing = Find(_vectors, id))
        *existing = value;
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
    return Find(_vectors, id);
}

const Texture* PropertyBlock::FindTexture(PropertyId id) const {
    const auto* texture = Find(_textures, id);
    return texture ? texture->get() : nullptr;
}

} // namespace Engine
