// Base of everything on a canvas that can be seen. Its mesh is kept, and built again only after a change.
#pragma once

#include "engine/ui/rect_transform.h"

#include <memory>

namespace Engine {

class UiMesh;
class UiDrawList;
struct UiItem;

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

    /// Called by the canvas.
    void Draw(const UiItem& item, UiDrawList& list);

    void OnBuilt() override;

protected:
    /// Adds quads in the object's own space. By default there are none, which makes an invisible touch area.
    virtual void BuildMesh(UiMesh& /*mesh*/, float /*pixelsPerUnit*/) {}
    /// Asked before each drawing; true builds the mesh again.
    virtual bool IsAnimating() { return false; }
    /// Whether a disabled control takes the colour out of it.
    virtual bool GreysWithControl() const { return true; }
    /// Whether the mesh holds the colour only as bytes, so that a change of colour that moves no byte leaves it as it
    /// is. A gauge that follows a value changes its colour in every frame, and most of its pixels in few.
    virtual bool TakesColorAsBytes() const { return false; }

    void InvalidateMesh() { _isMeshStale = true; }
    /// Sets a field that the mesh depends on.
    template <class T>
    void Change(T& field, const T& value) {
        _isMeshStale |= std::exchange(field, value) != value;
    }
    /// The mesh and the content's size.
    void InvalidateContent();
    bool HasColor() const { return _color.has_value(); }

private:
    struct Cache;

    std::optional<Color> _color;
    bool _raycastTarget;
    bool _isMeshStale = true;
    std::unique_ptr<Cache> _cache;
    FIELDS(_color, _raycastTarget)
};

} // namespace Engine
