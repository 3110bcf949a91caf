#include "engine/ui/graphic.h"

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

} // namespace

/// Two stages are kept: the mesh, and its vertices as they were last placed and tinted.
struct Graphic::Cache {
    UiMesh mesh;
    Rect meshRect;
    std::uint32_t atlasGeneration = 0;

    std::vector<UiVertex> placed;
    /// Around the placed vertices; meaningful on screen canvases.
    Rect bounds;
    UiItem::Look look;
    std::uint32_t transformVersion = 0;
    /// Where the placed vertices were last added to a list.
    UiDrawList::Mark added;

    void Place(const Mat4& matrix, bool isGreyed) {
        const Vec3 right = Vec3(matrix[0]) * look.scale;
        const Vec3 up = Vec3(matrix[1]) * look.scale;
        const Vec3 origin = Vec3(matrix[3]) * look.scale + look.shift + SnapToPixels(matrix, meshRect.min, look);
        const bool isTinted = look.alpha != 1 || look.brightness != 1;

        placed.assign(mesh.Vertices().begin(), mesh.Vertices().end());
        bounds = {Vec2(INFINITY), Vec2(-INFINITY)};
        for (UiVertex& vertex : placed) {
            vertex.position = origin + right * vertex.position.x + up * vertex.position.y;
            if (!look.isInWorld)
                bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
            if (isGreyed)
                vertex.grey = ToByte(1);
            if (const Color32 own = vertex.color; isTinted)
                vertex.color = {Scaled(own.r, look.brightness), Scaled(own.g, look.brightness),
                                Scaled(own.b, look.brightness), Scaled(own.a, look.alpha)};
        }
    }
};

Graphic::Graphic(bool isRaycastTarget) : _raycastTarget(isRaycastTarget) {}

Graphic::~Graphic() = default;

void Graphic::OnBuilt() {
    Rectangle().parts.graphics.push_back(this);
    UiSystem::TreeChanged();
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

void Graphic::Draw(const UiItem& item, UiDrawList& list) {
    if (Alpha() <= 0)
        return;
    if (!_cache)
        _cache = std::make_unique<Cache>();
    Cache& cache = *_cache;

    const Rect rect = item.rect->LocalRect();
    const std::uint32_t generation = Atlas::Instance().Generation();
    const bool needsMesh = IsAnimating() || _isMeshStale || rect != cache.meshRect ||
                           generation != cache.atlasGeneration || item.look.pixelsPerUnit != cache.look.pixelsPerUnit;
    const bool needsPlacing =
        needsMesh || item.look != cache.look || Object().TransformVersion() != cache.transformVersion;
    if (needsMesh) {
        cache.mesh.Clear();
        BuildMesh(cache.mesh, item.look.pixelsPerUnit);
        cache.meshRect = rect;
        cache.atlasGeneration = generation;
        _isMeshStale = false;
    }
    if (needsPlacing) {
        cache.look = item.look;
        cache.transformVersion = Object().TransformVersion();
        cache.Place(Object().WorldMatrix(), item.look.isGreyed && GreysWithControl());
    }

    UiDrawState state{.space = item.look.isInWorld ? UiSpace::World : UiSpace::Screen};
    if (item.clip) {
        if (item.clip->Intersection(cache.bounds).IsEmpty())
            return;
        state.clip = UiClip{item.clip->min.x, item.clip->min.y, item.clip->max.x, item.clip->max.y};
    }
    // Unchanged and where they were in the last frame, the vertices are there already.
    const bool areThere = !needsPlacing && list.WasHere(cache.added);
    cache.added = list.Here();
    std::span<const UiVertex> vertices = cache.placed;
    for (const UiMesh::Run& run : cache.mesh.Runs()) {
        state.sprites = run.texture.get();
        list.AddQuads(state, vertices.first(run.vertexCount), areThere);
        vertices = vertices.subspan(run.vertexCount);
    }
}

} // namespace Engine
