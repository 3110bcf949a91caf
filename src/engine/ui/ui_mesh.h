// The quads of one graphic, in its object's own space.
#pragma once

#include "engine/assets/atlas.h"
#include "engine/render/ui_draw_list.h"

#include <array>

namespace Engine {

class UiMesh {
public:
    /// Four points in order around the edge. A triangle repeats its last.
    using Corners = std::array<Vec2, 4>;
    /// Quads that follow each other and share a texture.
    struct Run {
        std::shared_ptr<Texture> texture;
        std::size_t vertexCount = 0;
    };

    static constexpr Rect kWholePicture{Vec2(0), Vec2(1)};
    static Corners CornersOf(const Rect& rect) {
        return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    }

    /// `part` is the part of the picture that is shown, in fractions, y up. An empty area adds nothing.
    void AddRect(const Rect& area, const AtlasRegion& picture, const Color& color, const Rect& part = kWholePicture);
    void AddQuad(const Corners& corners, const AtlasRegion& picture, const Color& color, const Corners& part);
    void Clear();

    std::span<UiVertex> Vertices() { return _vertices; }
    std::span<const Run> Runs() const { return _runs; }

private:
    std::vector<UiVertex> _vertices;
    std::vector<Run> _runs;
};

} // namespace Engine
