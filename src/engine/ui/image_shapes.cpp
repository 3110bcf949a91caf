#include "engine/ui/image_shapes.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The four lines that cut one axis into three slices.
struct Cuts {
    std::array<float, 4> positions;
    std::array<float, 4> fractions;
};

Cuts Cut(float from, float to, float lowBorder, float highBorder, float pictureLength, float scale) {
    if (const float both = lowBorder + highBorder; both > 0)
        scale = std::min(scale, (to - from) / both);
    return {{from, from + lowBorder * scale, to - highBorder * scale, to},
            {0, lowBorder / pictureLength, 1 - highBorder / pictureLength, 1}};
}

/// Where a hand at that many turns from the top meets the edge of the unit square.
Vec2 EdgePoint(float turns, bool isClockwise) {
    const Vec2 direction{std::sin(turns * 2 * kPi) * (isClockwise ? 1.0f : -1.0f), std::cos(turns * 2 * kPi)};
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// The sector's quads go from one corner of the square to the next, and the last to the amount.
struct SectorEnd {
    std::size_t quadCount = 0;
    float to = 0;
};

SectorEnd EndOfSector(float amount) {
    SectorEnd end;
    float from = 0;
    for (float corner = 0.125f; from < amount; corner += 0.25f) {
        end.to = std::min(corner, amount);
        ++end.quadCount;
        from = end.to;
    }
    return end;
}

} // namespace

Rect PartOf(const Rect& area, const Rect& fractions) {
    return {area.min + area.Size() * fractions.min, area.min + area.Size() * fractions.max};
}

void ImageShapes::AddCropped(const Rect& area, const Rect& part) const {
    mesh.AddRect(PartOf(area, part), picture, color, part);
}

void ImageShapes::AddSliced(const Rect& area, const Sprite& sprite, float borderScale) const {
    const SpriteBorder border = sprite.Border();
    const Cuts x = Cut(area.min.x, area.max.x, border.left, border.right, sprite.Size().x, borderScale);
    const Cuts y = Cut(area.min.y, area.max.y, border.bottom, border.top, sprite.Size().y, borderScale);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice{{x.positions[column], y.positions[row]}, {x.positions[column + 1], y.positions[row + 1]}};
            const Rect part{{x.fractions[column], y.fractions[row]}, {x.fractions[column + 1], y.fractions[row + 1]}};
            mesh.AddRect(slice, picture, color, part);
        }
    }
}

void ImageShapes::AddTiled(const Rect& area, Vec2 tileSize, Vec2 offset) const {
    tileSize = glm::max(tileSize, Vec2(1));
    const Vec2 first = area.min - glm::fract(offset) * tileSize;
    for (float y = first.y; y < area.max.y; y += tileSize.y) {
        for (float x = first.x; x < area.max.x; x += tileSize.x) {
            const Vec2 corner{x, y};
            const Rect shown = area.Intersection({corner, corner + tileSize});
            mesh.AddRect(shown, picture, color, {(shown.min - corner) / tileSize, (shown.max - corner) / tileSize});
        }
    }
}

// A fan of triangles that breaks at each corner of the square.
void ImageShapes::AddSector(const Rect& area, float amount, bool isClockwise) const {
    float from = 0;
    for (float corner = 0.125f; from < amount; corner += 0.25f) {
        const float to = std::min(corner, amount);
        const Vec2 last = EdgePoint(to, isClockwise);
        const UiMesh::Corners part{Vec2(0.5f), EdgePoint(from, isClockwise), last, last};
        UiMesh::Corners corners;
        std::ranges::transform(part, corners.begin(), [&](Vec2 fraction) { return area.min + area.Size() * fraction; });
        mesh.AddQuad(corners, picture, color, part);
        from = to;
    }
}

bool UpdateSector(std::span<UiVertex> vertices, const AtlasRegion& picture, const Rect& area, float amount,
                  bool isClockwise) {
    const SectorEnd end = EndOfSector(amount);
    if (vertices.size() != end.quadCount * 4)
        return false;
    if (end.quadCount == 0)
        return true;
    // Only the hand moves: the last two corners of the last quad, which are one point.
    const Vec2 last = EdgePoint(end.to, isClockwise);
    for (UiVertex& vertex : vertices.last(2)) {
        vertex.position = {area.min + area.Size() * last, 0};
        vertex.uv = picture.UvAt(last);
    }
    return true;
}

} // namespace Engine
