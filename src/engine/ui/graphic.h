// Base of everything on a canvas that can be seen. Its mesh is kept, and built again only after a change.
#pragma once

#include "engine/render/ui_draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_item.h"

#include <memory>

namespace Engine {

class UiMesh;

class Graphic : public UiComponent {
public:
    explicit Graphic(bool isRaycastTarget = true);
    ~Graphic() override;

    Color GetColor() const { return _color.value_or(Color{}); }
    void SetColor(const Color& color);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// Whether its rectangle stops touches, however transparent it is.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// The length that shows it whole; a height is for the present width.
    virtual float ContentLength(Axis) const { return 0; }
    /// True when it paints every point of its rectangle in an opaque colour, so that nothing under it shows.
    virtual bool IsOpaque() const { return false; }

    /// Called by the canvas, with the atlas's generation in this frame.
    void Draw(const UiItem& item, UiDrawList& list, std::uint32_t atlasGeneration);

    void OnBuilt() override;

protected:
    /// Adds quads in the object's own space. By default there are none, which makes an invisible touch area.
    virtual void BuildMesh(UiMesh& /*mesh*/, float /*pixelsPerUnit*/) {}
    /// Asked before each drawing while `MayAnimate` says so; true builds the mesh again.
    virtual bool IsAnimating() { return false; }
    /// Says whether `IsAnimating` may give true, so that drawing asks it. It lies beside what drawing compares in
    /// every frame, where the rest of an image does not.
    void MayAnimate(bool mayAnimate) { _mayAnimate = mayAnimate; }
    /// Brings the mesh up to date in place after changes that only `InvalidateMeshVertices` told of, to the very
    /// vertices that building it would give; false when it cannot, and then it is built again.
    virtual bool UpdateMesh(UiMesh& /*mesh*/) { return false; }
    /// Whether a disabled control takes the colour out of it.
    virtual bool GreysWithControl() const { return true; }
    /// Whether the mesh holds the colour only as bytes, so that a change of colour that moves no byte leaves it as it
    /// is. A gauge that follows a value changes its colour in every frame, and most of its pixels in few.
    virtual bool TakesColorAsBytes() const { return false; }

    void InvalidateMesh() { _isMeshStale = _isMeshShapeStale = true; }
    /// Says that a field changed that `UpdateMesh` may follow in place.
    void InvalidateMeshVertices() { _isMeshStale = true; }
    /// Sets a field that the mesh depends on.
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            InvalidateMesh();
    }
    /// The mesh and the content's size.
    void InvalidateContent();
    bool HasColor() const { return _color.has_value(); }

private:
    /// The mesh and its vertices as they were last placed and tinted.
    struct Cache;
    /// What drawing compares in every frame. It is kept in the graphic itself, so that one that has not changed
    /// reads little memory.
    struct Drawn {
        Rect meshRect;
        std::uint32_t atlasGeneration = 0;
        std::uint32_t transformVersion = 0;
        UiItem::Look look;
        /// Where the placed vertices were last added to a list.
        UiDrawList::Mark added;
        /// Most meshes take all their quads from one texture: then that texture and their number of vertices.
        bool isOneRun = false;
        std::uint32_t vertexCount = 0;
        const Texture* texture = nullptr;
        /// Around the placed vertices; meaningful on screen canvases. Last, as only a clipped graphic reads it.
        Rect bounds;
    };

    /// The rest of drawing, for what is not kept as it was.
    [[gnu::noinline]] void DrawChanged(const UiItem& item, UiDrawList& list, const Rect& rect,
                                       std::uint32_t atlasGeneration, bool needsWholeMesh, bool needsMesh,
                                       bool needsPlacing);
    /// Places the mesh's vertices, and writes them into `copy` too unless it is empty.
    void Place(const Mat4& matrix, bool isGreyed, std::span<UiVertex> copy);

    std::optional<Color> _color;
    bool _raycastTarget;
    bool _isMeshStale = true;
    /// Whether the mesh is to be built again whole, not only brought up to date.
    bool _isMeshShapeStale = true;
    bool _mayAnimate = false;
    Drawn _drawn;
    std::unique_ptr<Cache> _cache;
    FIELDS(_color, _raycastTarget)
};

} // namespace Engine
