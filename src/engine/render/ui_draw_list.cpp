/*
 * Gathers vertices and indices in arrays that outlast each filling, and groups the indices into
 * batches by state. The counts, not the vectors' sizes, say what is in use; Clear resets them but
 * leaves the arrays, so old quads can be counted in again without copying. Quads go through
 * CountQuads and other triangles through AppendUnbatched, while Extend puts the new indices into
 * batches.
 */
#include "engine/render/ui_draw_list.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// The numbers of the fillings of all lists.
std::uint64_t NextFilling() {
    // One counter serves all lists, so a mark taken in one list does not match a filling of
    // another.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

UiDrawList::UiDrawList() : _filling(NextFilling()) {}

void UiDrawList::Reserve(std::size_t vertexCount, std::size_t indexCount) {
    if (_vertices.size() < _vertexCount + vertexCount || _indices.size() < _indexCount + indexCount) [[unlikely]]
        Grow(vertexCount, indexCount);
}

void UiDrawList::Grow(std::size_t vertexCount, std::size_t indexCount) {
    if (_vertices.size() < _vertexCount + vertexCount)
        _vertices.resize(_vertexCount + vertexCount);
    if (_indices.size() < _indexCount + indexCount)
        _indices.resize(_indexCount + indexCount);
}

void UiDrawList::AddTriangles(const UiDrawState& state, std::span<const UiVertex> vertices,
                              std::span<const std::uint32_t> indices) {
    // Comes first, while _indexCount is still where these indices will start.
    Extend(state, _indexCount, indices.size());
    AppendUnbatched(vertices, indices);
}

void UiDrawList::AppendUnbatched(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices) {
    Reserve(vertices.size(), indices.size());
    // Other indices are written from here on, so the run of ready quad indices ends here at the
    // latest.
    _quadIndexCount = std::min(_quadIndexCount, _indexCount);
    const auto shift = static_cast<std::uint32_t>(_vertexCount);
    std::ranges::transform(indices, _indices.begin() + static_cast<std::ptrdiff_t>(_indexCount),
                           [shift](std::uint32_t index) { return index + shift; });
    _indexCount += indices.size();
    std::ranges::copy(vertices, _vertices.begin() + static_cast<std::ptrdiff_t>(_vertexCount));
    _vertexCount += vertices.size();
}

void UiDrawList::AddQuads(const UiDrawState& state, std::span<const UiVertex> corners, bool areThere) {
    Reserve(corners.size(), corners.size() / 4 * 6);
    if (!areThere)
        std::ranges::copy(corners, _vertices.begin() + static_cast<std::ptrdiff_t>(_vertexCount));
    CountQuads(state, corners.size());
}

std::span<UiVertex> UiDrawList::AddQuadsToWrite(const UiDrawState& state, std::size_t vertexCount) {
    Reserve(vertexCount, vertexCount / 4 * 6);
    // Taken after Reserve, which may move the array, and before CountQuads moves the count. The
    // room holds old vertices until the caller writes them.
    const std::span<UiVertex> room(_vertices.data() + _vertexCount, vertexCount);
    CountQuads(state, vertexCount);
    return room;
}

void UiDrawList::KeepQuadsElsewhere(const UiDrawState& state, std::size_t vertexCount) {
    Reserve(vertexCount, vertexCount / 4 * 6);
    CountQuads(state, vertexCount);
}

void UiDrawList::CountQuads(const UiDrawState& state, std::size_t vertexCount) {
    const std::size_t firstIndex = _indexCount;
    const std::size_t quadCount = vertexCount / 4;
    const std::size_t indexCount = quadCount * 6;
    // While only quads have been added, their indices are the same in every frame, and already there.
    const bool isAfterQuads = firstIndex == _vertexCount / 4 * 6 && _vertexCount % 4 == 0;
    // After two quads, with 8 vertices and 12 indices, the next quad's indices are 8, 9, 10, 8,
    // 10, 11 in every filling, so they are written only if fewer than 18 are ready.
    if (!isAfterQuads || firstIndex + indexCount > _quadIndexCount) {
        // Written in place: a frame adds thousands of quads, a few at a time.
        std::uint32_t* index = _indices.data() + firstIndex;
        for (auto first = static_cast<std::uint32_t>(_vertexCount); index != _indices.data() + firstIndex + indexCount;
             index += 6, first += 4) {
            index[0] = first;
            index[1] = first + 1;
            index[2] = first + 2;
            index[3] = first;
            index[4] = first + 2;
            index[5] = first + 3;
        }
        // The ready run grows only if it reaches this place. In a new list, four vertices and six
        // indices from AddTriangles pass for a quad by count, but leave the run at 0, where it
        // then stays.
        _quadIndexCount = isAfterQuads && firstIndex <= _quadIndexCount ? firstIndex + indexCount
                                                                        : std::min(_quadIndexCount, firstIndex);
    }
    _indexCount += indexCount;
    _vertexCount += vertexCount;
    Extend(state, firstIndex, indexCount);
}

void UiDrawList::Append(const UiDrawList& other) {
    // Batches go first, while _indexCount is the offset: with 12 indices here, a batch from 6
    // starts at 18.
    for (const UiBatch& batch : other._batches)
        Extend(batch.state, _indexCount + batch.firstIndex, batch.indexCount);
    AppendUnbatched(other.Vertices(), other.Indices());
}

void UiDrawList::Clear() {
    _vertexCount = 0;
    _indexCount = 0;
    _batches.clear();
    // Marks from the filling that ends now can match in the next one; earlier ones no longer do.
    _lastFilling = std::exchange(_filling, NextFilling());
}

// Nearly every quad joins the batch before it; a new batch is the rare case.
void UiDrawList::Extend(const UiDrawState& state, std::size_t firstIndex, std::size_t indexCount) {
    // An empty run must neither start a batch nor give the last one its texture.
    if (indexCount == 0)
        return;
    if (_batches.empty() || !CanJoin(_batches.back().state, state)) [[unlikely]] {
        StartBatch(state, firstIndex, indexCount);
        return;
    }
    UiBatch& batch = _batches.back();
    batch.indexCount += static_cast<std::uint32_t>(indexCount);
    // A batch without a texture takes the first that joins it, and from then on CanJoin turns
    // other textures away.
    if (state.sprites)
        batch.state.sprites = state.sprites;
}

void UiDrawList::StartBatch(const UiDrawState& state, std::size_t firstIndex, std::size_t indexCount) {
    _batches.push_back({state, static_cast<std::uint32_t>(firstIndex), static_cast<std::uint32_t>(indexCount)});
}

} // namespace Engine
