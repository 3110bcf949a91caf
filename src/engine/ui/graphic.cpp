#include "engine/ui/graphic.h"

#include "engine/core/frame_counts.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

#include <cmath>

namespace Engine {
namespace {

/// Glyphs and thin lines are sharp only when the rectangle's corner lies on a whole pixel. What is turned or scaled
/// cannot be sharp anyway, and moves more smoothly when it is left alone.
Vec3 SnapToPixels(const Mat4& matrix, Vec2 corner, const UiItem::Look& look) {
    constexpr float kTolerance = 1e-4f;
    const bool isPlain = std::abs(matrix[0][0] - look.pixelsPerUnit) < kTolerance && matrix[0][1] == 0;
    if (look.isInWorld || !isPlain)
        return Vec3(0);
    const Vec2 point(TransformPoint(matrix, {corner, 0}));
    return {glm::round(point) - point, 0};
}

std::uint8_t Scaled(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(static_cast<float>(channel) * factor + 0.5f);
}

/// Where a graphic's own axes and origin lie, scaled as its look wants.
struct Axes {
    Vec3 right;
    Vec3 up;
    Vec3 origin;
};

/// The loop of placing, for the screen or the world, tinted or not: the vertices are copied and placed in one pass.
template <bool kIsOnScreen, bool kIsTinted>
Rect PlaceVertices(std::span<const UiVertex> source, std::span<UiVertex> placed, const Axes& axes,
                   const UiItem::Look& look) {
    const auto [right, up, origin] = axes;
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Each vertex is copied whole and then has its position and colour written over, with nothing read back
        // from what was just stored: reading a vertex that was stored a field at a time waits for the stores.
        const UiVertex& own = source[i];
        const Vec3 position = origin + right * own.position.x + up * own.position.y;
        if constexpr (kIsOnScreen)
            bounds = {glm::min(bounds.min, Vec2(position)), glm::max(bounds.max, Vec2(position))};
        UiVertex& vertex = placed[i];
        vertex = own;
        vertex.position = position;
        if constexpr (kIsTinted)
            vertex.color = {Scaled(own.color.r, look.brightness), Scaled(own.color.g, look.brightness),
                            Scaled(own.color.b, look.brightness), Scaled(own.color.a, look.alpha)};
    }
    return bounds;
}

Rect PlaceAll(std::span<const UiVertex> source, std::span<UiVertex> placed, const Axes& axes, const UiItem::Look& look,
              bool isTinted) {
    if (look.isInWorld)
        return isTinted ? PlaceVertices<false, true>(source, placed, axes, look)
                        : PlaceVertices<false, false>(source, placed, axes, look);
    return isTinted ? PlaceVertices<true, true>(source, placed, axes, look)
                    : PlaceVertices<true, false>(source, placed, axes, look);
}

} // namespace

struct Graphic::Cache {
    UiMesh mesh;
    std::vector<UiVertex> placed;
    /// Whether `placed` holds the vertices as they were last placed. Those placed straight into the list are not
    /// kept, as most of them are placed again in the next frame; they are placed again when they are wanted.
    bool isPlacedKept = false;
};

void Graphic::Place(const Mat4& matrix, bool isGreyed, std::span<UiVertex> copy) {
    Drawn& drawn = _drawn;
    const UiItem::Look& look = drawn.look;
    const Axes axes{Vec3(matrix[0]) * look.scale, Vec3(matrix[1]) * look.scale,
                    Vec3(matrix[3]) * look.scale + look.shift + SnapToPixels(matrix, drawn.meshRect.min, look)};
    const bool isTinted = look.alpha != 1 || look.brightness != 1;

    const std::span<const UiVertex> source = _cache->mesh.Vertices();
    // A greyed graphic, which is rare, is kept and copied.
    if (!copy.empty() && !isGreyed) {
        drawn.bounds = PlaceAll(source, copy, axes, look, isTinted);
        _cache->isPlacedKept = false;
        return;
    }
    std::vector<UiVertex>& placed = _cache->placed;
    placed.resize(source.size());
    drawn.bounds = PlaceAll(source, placed, axes, look, isTinted);
    if (isGreyed)
        for (UiVertex& vertex : placed)
            vertex.grey = ToByte(1);
    std::ranges::copy(placed.begin(), placed.begin() + static_cast<std::ptrdiff_t>(copy.size()), copy.begin());
    _cache->isPlacedKept = true;
}

Graphic::Graphic(bool isRaycastTarget) : _raycastTarget(isRaycastTarget) {}

Graphic::~Graphic() = default;

void Graphic::OnBuilt() {
    Rectangle().parts.graphics.push_back(this);
    TreeChanged();
    Rectangle().InvalidateLayout();
}

void Graphic::SetColor(const Color& color) {
    const std::optional<Color> old = std::exchange(_color, color);
    if (old != color && (!old || !TakesColorAsBytes() || ToColor32(*old) != ToColor32(color)))
        InvalidateMesh();
}

void Graphic::InvalidateContent() {
    InvalidateMesh();
    if (RectTransform& rect = Rectangle(); !rect.HasOwnLength(kAxisX) || !rect.HasOwnLength(kAxisY))
        rect.InvalidateLayout();
}

void Graphic::Draw(const UiItem& item, UiDrawList& list, std::uint32_t atlasGeneration) {
    if (Alpha() <= 0)
        return;
    Drawn& drawn = _drawn;
    const Rect rect = item.rect->LocalRect();
    const bool needsWholeMesh = (_mayAnimate && IsAnimating()) || _isMeshShapeStale || rect != drawn.meshRect ||
                                atlasGeneration != drawn.atlasGeneration ||
                                item.look.pixelsPerUnit != drawn.look.pixelsPerUnit;
    const bool needsMesh = needsWholeMesh || _isMeshStale;
    const bool needsPlacing =
        needsMesh || item.look != drawn.look || Object().TransformVersion() != drawn.transformVersion;
    // Most graphics are as they were, and where they were in the last frame's list: their quads are only counted.
    if (!needsPlacing && drawn.isOneRun && !item.clip && list.WasHere(drawn.added)) [[likely]] {
        drawn.added = list.Here();
        list.KeepUnclippedQuads(drawn.texture, item.look.isInWorld ? UiSpace::World : UiSpace::Screen,
                                drawn.vertexCount);
        return;
    }
    DrawChanged(item, list, rect, atlasGeneration, needsWholeMesh, needsMesh, needsPlacing);
}

void Graphic::DrawChanged(const UiItem& item, UiDrawList& list, const Rect& rect, std::uint32_t generation,
                          bool needsWholeMesh, bool needsMesh, bool needsPlacing) {
    // Only what has never been drawn has no mesh, and it needs one.
    if (!_cache) [[unlikely]]
        _cache = std::make_unique<Cache>();
    Drawn& drawn = _drawn;

    if (needsMesh && !needsWholeMesh && UpdateMesh(_cache->mesh)) {
        _isMeshStale = false;
        ++FrameCounts::Get().meshesUpdated;
    } else if (needsMesh) {
        ++FrameCounts::Get().meshesBuilt;
        UiMesh& mesh = _cache->mesh;
        mesh.Clear();
        BuildMesh(mesh, item.look.pixelsPerUnit);
        drawn.meshRect = rect;
        drawn.atlasGeneration = generation;
        drawn.isOneRun = mesh.Runs().size() == 1;
        drawn.vertexCount = drawn.isOneRun ? static_cast<std::uint32_t>(mesh.Runs().front().vertexCount) : 0;
        drawn.texture = drawn.isOneRun ? mesh.Runs().front().texture.get() : nullptr;
        _isMeshStale = _isMeshShapeStale = false;
    }
    UiDrawState state{.space = item.look.isInWorld ? UiSpace::World : UiSpace::Screen};
    const bool isGreyed = item.look.isGreyed && GreysWithControl();
    if (needsPlacing) {
        drawn.look = item.look;
        drawn.transformVersion = Object().TransformVersion();
        ++FrameCounts::Get().graphicsPlaced;
        // Quads of one texture that no clip may hide are placed straight into the list too, not copied there after.
        if (drawn.isOneRun && !item.clip && drawn.vertexCount == _cache->mesh.Vertices().size()) {
            state.sprites = drawn.texture;
            drawn.added = list.Here();
            Place(Object().WorldMatrix(), isGreyed, list.AddQuadsToWrite(state, drawn.vertexCount));
            return;
        }
        Place(Object().WorldMatrix(), isGreyed, {});
    }

    if (item.clip) {
        if (item.clip->Intersection(drawn.bounds).IsEmpty())
            return;
        state.clip = UiClip{item.clip->min.x, item.clip->min.y, item.clip->max.x, item.clip->max.y};
    }
    // Unchanged and where they were in the last frame, the vertices are there already.
    const bool areThere = !needsPlacing && list.WasHere(drawn.added);
    drawn.added = list.Here();
    if (drawn.isOneRun && areThere) {
        state.sprites = drawn.texture;
        list.KeepQuads(state, drawn.vertexCount);
        return;
    }
    // Placed as before, from the same mesh, matrix and look, to the same vertices.
    if (!_cache->isPlacedKept)
        Place(Object().WorldMatrix(), isGreyed, {});
    std::span<const UiVertex> vertices = _cache->placed;
    for (const UiMesh::Run& run : _cache->mesh.Runs()) {
        state.sprites = run.texture.get();
        list.AddQuads(state, vertices.first(run.vertexCount), areThere);
        vertices = vertices.subspan(run.vertexCount);
    }
}

} // namespace Engine
