// Joins the canvases to the frame: layout, drawing and hit testing. Only the UI's own code includes this.
#pragma once

#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_item.h"

#include <span>

namespace Engine {

class Canvas;
class UiDrawList;

class UiSystem : public Referable {
public:
    static UiSystem& Get();
    UiSystem();

    void Add(Canvas& canvas);

    /// Every active rectangle on every canvas, freshly laid out, in drawing order. Valid until the next call.
    std::span<const UiItem> Items();

    /// The topmost rectangle that stops a touch there.
    Ref<RectTransform> HitTest(Vec2 screen) { return HitTest(Items(), screen); }
    static Ref<RectTransform> HitTest(std::span<const UiItem> items, Vec2 screen);

private:
    void LayOut();
    void Collect(RectTransform& rect, const UiItem& above);
    void Draw(UiDrawList& list);
    static void DrawItems(std::span<const UiItem> items, UiDrawList& list);
    /// Stably, by order, the items from `first` on.
    void SortByOrder(std::ptrdiff_t first);

    /// Items that follow each other with one order.
    struct Run {
        int order = 0;
        std::ptrdiff_t first = 0;
        std::ptrdiff_t count = 0;
    };

    std::vector<Ref<Canvas>> _canvases;
    std::vector<UiItem> _items;
    std::vector<Run> _runs;
    std::vector<UiItem> _sorted;
    PointerRouter _router;
    /// Only compared, never followed: the rectangle that covered the screen in the last frame, and the one whose
    /// hidden items have been made ready.
    const RectTransform* _lastCover = nullptr;
    const RectTransform* _preparedCover = nullptr;
};

} // namespace Engine
