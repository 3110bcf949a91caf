/*
 * Turns rectangles into quads of four vertices each, kept in the order they were added, with runs
 * that count how many vertices in a row share a texture.
 */
#include "engine/ui/ui_mesh.h"

namespace Engine {

void UiMesh::AddRect(const Rect& area, const AtlasRegion& picture, const Color& color, const Rect& part) {
    if (!area.IsEmpty())
        AddQuad(CornersOf(area), picture, color, CornersOf(part));
}

void UiMesh::AddQuad(const Corners& corners, const AtlasRegion& picture, const Color& color, const Corners& part) {
    // Only the last run is compared, which keeps the order: textures A, B, A make three runs.
    if (_runs.empty() || _runs.back().texture != picture.texture)
        _runs.push_back({picture.texture});
    _runs.back().vertexCount += corners.size();
    const Color32 bytes = ToColor32(color);
    for (std::size_t i = 0; i < corners.size(); ++i)
        _vertices.push_back({.position = {corners[i], 0}, .uv = picture.UvAt(part[i]), .color = bytes});
}

void UiMesh::Clear() {
    _vertices.clear();
    _runs.clear();
}

} // namespace Engine
