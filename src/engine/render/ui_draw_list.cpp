#include "engine/render/ui_draw_list.h"

#include <array>

namespace Engine {
namespace {

bool CanShare(const Texture* a, const Texture* b) {
    return !a || !b || a == b;
}

bool CanJoin(const UiDrawState& a, const UiDrawState& b) {
    return a.space == b.space && a.clip == b.clip && CanShare(a.sprites, b.sprites);
}

void AppendShifted(std::vector<std::uint32_t>& target, std::span<const std::uint32_t> indices, std::size_t shift) {
    const std::size_t first = target.size();
    target.insert(target.end(), indices.begin(), indices.end());
    if (shift == 0)
        return;
    for (std::uint32_t& index : std::span(target).subspan(first))
        index += static_cast<std::uint32_t>(shift);
}

} // namespace

void UiDrawList::AddTriangles(const UiDrawState& state, std::span<const UiVertex> vertices,
                              std::span<const std::uint32_t> indices) {
    Extend(state, _indices.size(), indices.size());
    AppendShifted(_indices, indices, _vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void UiDrawList::AddQuads(const UiDrawState& state, std::span<const UiVertex> corners) {
    const std::size_t firstIndex = _indices.size();
    const std::size_t quadCount = corners.size() / 4;
    // Sized once and written in place: a frame adds thousands of quads, a few at a time.
    _indices.resize(firstIndex + quadCount * 6);
    std::uint32_t* index = _indices.data() + firstIndex;
    for (auto first = static_cast<std::uint32_t>(_vertices.size()); index != _indices.data() + _indices.size();
         index += 6, first += 4) {
        index[0] = first;
        index[1] = first + 1;
        index[2] = first + 2;
        index[3] = first;
        index[4] = first + 2;
        index[5] = first + 3;
    }
    _vertices.insert(_vertices.end(), corners.data(), corners.data() + corners.size());
    Extend(state, firstIndex, quadCount * 6);
}

void UiDrawList::Append(const UiDrawList& other) {
    for (const UiBatch& batch : other._batches)
        Extend(batch.state, _indices.size() + batch.firstIndex, batch.indexCount);
    AppendShifted(_indices, other._indices, _vertices.size());
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
}

void UiDrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void UiDrawList::Extend(const UiDrawState& state, std::size_t firstIndex, std::size_t indexCount) {
    if (indexCount == 0)
        return;
    if (_batches.empty() || !CanJoin(_batches.back().state, state))
        _batches.push_back({state, static_cast<std::uint32_t>(firstIndex), 0});
    UiBatch& batch = _batches.back();
    batch.indexCount += static_cast<std::uint32_t>(indexCount);
    if (state.sprites)
        batch.state.sprites = state.sprites;
}

} // namespace Engine
