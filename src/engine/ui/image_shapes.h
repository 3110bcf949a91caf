// The ways in which a picture is laid into a rectangle.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

struct ImageShapes {
    UiMesh& mesh;
    AtlasRegion picture;
    Color color;

    /// The part of the picture that lies within `part`, which is in fractions of both.
    void AddCropped(const Rect& area, const Rect& part) const;
    /// Nine slices. The border is drawn `borderScale` times its size, and squeezed where the area is too small for it.
    void AddSliced(const Rect& area, const Sprite& sprite, float borderScale) const;
    /// `offset` is in tiles.
    void AddTiled(const Rect& area, Vec2 tileSize, Vec2 offset) const;
    /// `amount` of a full turn from the top.
    void AddSector(const Rect& area, float amount, bool isClockwise) const;
};

/// Follows a sector that `AddSector` added, as the last vertices of a mesh, to another amount that gives it as many
/// quads, in place and to the same vertices; false when the number of its quads would change.
bool UpdateSector(std::span<UiVertex> vertices, const AtlasRegion& picture, const Rect& area, float amount,
                  bool isClockwise);

/// The rectangle at these fractions of `area`.
Rect PartOf(const Rect& area, const Rect& fractions);

} // namespace Engine
