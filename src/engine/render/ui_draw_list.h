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

class UiDrawList {
public:
    /// Adds triangles. The indices count from the first of the given vertices.
    void AddTriangles(const UiDrawState& state, std::span<const UiVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// Adds quadrilaterals: four vertices each, in order around the edge.
    void AddQuads(const UiDrawState& state, std::span<const UiVertex> corners);
    /// Adds everything in another list, such as the one that a canvas keeps while nothing on it changes.
    void Append(const UiDrawList& other);
    /// Empties the list and keeps its memory.
    void Clear();

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<UiBatch>& Batches() const { return _batches; }

private:
    void Extend(const UiDrawState& state, std::size_t firstIndex, std::size_t indexCount);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiBatch> _batches;
};

} // namespace Engine
