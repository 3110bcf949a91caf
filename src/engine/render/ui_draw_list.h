// The flat part of a frame: triangles of sprites and glyphs, drawn over the cameras' pictures in the order in which
// they were added, with no depth test, on both sides. Neighbours that can share a draw call are joined as they arrive.
// Sprites and glyphs share one atlas, so labels between pictures do not break a batch.
#pragma once

#include "engine/render/color32.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Texture;

/// Where a vertex takes its picture from.
enum class UiPaint : std::uint8_t {
    Solid,  ///< The colour alone.
    Sprite, ///< The colour times the sprite texture, which is Rgba8 with PREMULTIPLIED alpha.
};

struct UiVertex {
    static constexpr float kNoShine = 1000.0f;

    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Color32 color;
    UiPaint paint = UiPaint::Sprite;
    /// 255 takes all the colour out.
    std::uint8_t grey = 0;
    /// 255 adds the colour to what lies below instead of covering it.
    std::uint8_t additive = 0;
    /// The signed distance from the middle of a band of light, in half widths: brightest at 0, gone beyond -1 and 1.
    float shine = kNoShine;
};

enum class UiSpace : std::uint8_t {
    Screen, ///< Positions are pixels from the bottom left of the screen.
    World,  ///< Positions are world points, seen through the main camera.
};

/// A rectangle of screen pixels, from the bottom left.
struct UiClip {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;

    bool operator==(const UiClip&) const = default;
};

/// What all the triangles of one draw call have in common. Leave the texture null when they do not use it. It
/// must live until the frame has been drawn.
struct UiDrawState {
    const Texture* sprites = nullptr;
    std::optional<UiClip> clip;
    UiSpace space = UiSpace::Screen;
};

struct UiBatch {
    UiDrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Most of a frame's UI is what the last frame drew, in the same place. A list keeps what it held in the last frame,
/// so that such quads need not be copied again.
class UiDrawList {
public:
    /// Where quads were added: in which filling of which list, and from which vertex on.
    struct Mark {
        std::uint64_t filling = 0;
        std::size_t firstVertex = 0;
    };

    UiDrawList();

    /// Adds triangles. The indices count from the first of the given vertices.
    void AddTriangles(const UiDrawState& state, std::span<const UiVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// Adds quadrilaterals: four vertices each, in order around the edge. `areThere` says that the same quads were
    /// added at this very place in the last filling, as `WasHere` tells, so that they are kept instead of copied.
    void AddQuads(const UiDrawState& state, std::span<const UiVertex> corners, bool areThere = false);
    /// The same for quads whose vertices the caller writes, into the room given back, before anything else is added.
    std::span<UiVertex> AddQuadsToWrite(const UiDrawState& state, std::size_t vertexCount);
    /// The same for quads that are there, without their vertices.
    void KeepQuads(const UiDrawState& state, std::size_t vertexCount) {
        // Most often their indices are there too, and they join the batch before them.
        const std::size_t indexCount = vertexCount / 4 * 6;
        if (indexCount != 0 && _indexCount == _vertexCount / 4 * 6 && _vertexCount % 4 == 0 &&
            _indexCount + indexCount <= _quadIndexCount && _vertexCount + vertexCount <= _vertices.size() &&
            !_batches.empty() && CanJoin(_batches.back().state, state)) [[likely]] {
            _indexCount += indexCount;
            _vertexCount += vertexCount;
            UiBatch& batch = _batches.back();
            batch.indexCount += static_cast<std::uint32_t>(indexCount);
            if (state.sprites)
                batch.state.sprites = state.sprites;
            return;
        }
        KeepQuadsElsewhere(state, vertexCount);
    }
    /// The same for quads of that texture and space that no clip cuts, as most of a frame's are, with no state to make.
    void KeepUnclippedQuads(const Texture* sprites, UiSpace space, std::size_t vertexCount) {
        const std::size_t indexCount = vertexCount / 4 * 6;
        if (indexCount != 0 && _indexCount == _vertexCount / 4 * 6 && _vertexCount % 4 == 0 &&
            _indexCount + indexCount <= _quadIndexCount && _vertexCount + vertexCount <= _vertices.size() &&
            !_batches.empty()) [[likely]] {
            UiBatch& batch = *(_batches.data() + _batches.size() - 1);
            if (batch.state.space == space && !batch.state.clip &&
                (!batch.state.sprites || !sprites || batch.state.sprites == sprites)) [[likely]] {
                _indexCount += indexCount;
                _vertexCount += vertexCount;
                batch.indexCount += static_cast<std::uint32_t>(indexCount);
                if (sprites)
                    batch.state.sprites = sprites;
                return;
            }
        }
        KeepQuadsElsewhere({.sprites = sprites, .space = space}, vertexCount);
    }
    /// Adds everything in another list, such as the one that a canvas keeps while nothing on it changes.
    void Append(const UiDrawList& other);
    /// Empties the list for the next filling, and keeps its memory and what it held.
    void Clear();

    /// Where the next quads go.
    Mark Here() const { return {_filling, _vertexCount}; }
    /// Whether quads added at the mark in the last filling would be added at the same place now.
    bool WasHere(const Mark& mark) const { return mark.filling == _lastFilling && mark.firstVertex == _vertexCount; }

    std::span<const UiVertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {_indices.data(), _indexCount}; }
    const std::vector<UiBatch>& Batches() const { return _batches; }

private:
    static bool CanJoin(const UiDrawState& a, const UiDrawState& b) {
        return a.space == b.space && a.clip == b.clip && (!a.sprites || !b.sprites || a.sprites == b.sprites);
    }
    [[gnu::noinline]] void KeepQuadsElsewhere(const UiDrawState& state, std::size_t vertexCount);
    /// Writes the indices of that many vertices of quads from the end of the list on, if they are not there, and counts
    /// them all in.
    void CountQuads(const UiDrawState& state, std::size_t vertexCount);
    void Extend(const UiDrawState& state, std::size_t firstIndex, std::size_t indexCount);
    [[gnu::noinline]] void StartBatch(const UiDrawState& state, std::size_t firstIndex, std::size_t indexCount);
    /// Room for that many more of each, the memory beyond the end kept as it was.
    void Reserve(std::size_t vertexCount, std::size_t indexCount);
    [[gnu::noinline]] void Grow(std::size_t vertexCount, std::size_t indexCount);
    /// The indices count from the first of the vertices.
    void AppendUnbatched(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices);

    /// What the list held in the last filling stays beyond the counts until it is written over.
    std::vector<UiVertex> _vertices;
    std::size_t _vertexCount = 0;
    std::vector<std::uint32_t> _indices;
    std::size_t _indexCount = 0;
    /// How many of the first indices are those of quads from the first vertex on, which are the same in every frame.
    std::size_t _quadIndexCount = 0;
    std::vector<UiBatch> _batches;
    /// Every filling of every list has a number of its own.
    std::uint64_t _filling;
    std::uint64_t _lastFilling = 0;
};

} // namespace Engine
