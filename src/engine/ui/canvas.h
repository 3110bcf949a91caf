// Canvases, which put a tree of rectangles on the screen or in the world, and what dims, mutes or clips a part of one.
#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// `Screen` covers the window, scaled from 720 x 1280. `World` lies where its object is, under all screen canvases.
/// `Nested` only gives a part of another canvas an order of its own, and alone shows nothing.
DESCRIBED_ENUM(CanvasMode, Nested, Screen, World);

class Canvas : public UiComponent {
public:
    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);

    /// Higher orders are drawn later and touched first; within one order, the tree decides.
    int SortingOrder() const { return _order.value_or(0); }
    /// Until it has an order, a nested canvas is drawn in its place in the tree.
    void SetSortingOrder(int order);
    bool HasOwnOrder() const { return _order.has_value(); }

    /// Whether it is the top of a tree that is shown.
    bool IsRoot() const { return _mode != CanvasMode::Nested && !Rectangle().Parent(); }
    /// Gives a screen canvas the window's present size, and a zoomed one its parent's.
    void FitToScreen();

    /// A nested canvas drawn this many times larger than the canvas above it, over as many times fewer units, so that
    /// it still covers its parent. Its pictures and glyphs are painted for the size at which they are shown.
    float Zoom() const { return _zoom; }
    void SetZoom(float zoom);

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasMode _mode = CanvasMode::Nested;
    std::optional<int> _order;
    float _zoom = 1;
    FIELDS(_mode, _order)
};

/// Three independent settings for a whole subtree. Alpha 0 does not stop input, and what is not interactable still
/// swallows touches unless it also stops blocking them.
class CanvasGroup : public UiComponent {
public:
    float Alpha() const { return _alpha; }
    /// Read in every frame; the other settings change which items are gathered.
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignores);

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    FIELDS(_alpha, _interactable, _blocksRaycasts, _ignoreParentGroups)
};

/// The children are seen and touched only within this rectangle. Screen canvases only.
class Clip : public UiComponent {
public:
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
