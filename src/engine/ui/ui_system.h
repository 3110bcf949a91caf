// Joins the canvases to the frame: layout, drawing and hit testing. Only the UI's own code includes this.
#pragma once

#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_item.h"

#include <span>

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Selectable;
class UiDrawList;

class UiSystem : public Referable {
public:
    static UiSystem& Get();
    UiSystem();

    void Add(Canvas& canvas);

    /// Every active rectangle on every canvas, freshly laid out, in drawing order. Valid until the next call.
    std::span<const UiItem> Items();

    /// Says that the items may differ from those gathered last: a rectangle was shown, hidden, added, moved in the
    /// tree or flattened, or a canvas, canvas group or clip changed, in the tree that `rect` lies in. Controls' looks
    /// are compared in each frame. Only `rect`, those below it and its way up to the top are gathered again.
    static void TreeChanged(const RectTransform& rect);
    /// The same where only the list of `rect`'s children changed, so that those of them that did not are kept.
    static void ChildrenChanged(const RectTransform& rect);
    /// The same where the tree is not known, which counts for every tree.
    static void TreeChanged() { _wholeTreeVersion = ++_treeVersion; }
    static std::uint64_t TreeVersion() { return _treeVersion; }
    /// Moves on with every change of the tree that `rect` lies in, and with those whose tree is not known.
    static std::uint64_t TreeVersionOf(const RectTransform& rect);

    /// The topmost rectangle that stops a touch there.
    Ref<RectTransform> HitTest(Vec2 screen) { return HitTest(Items(), screen); }
    static Ref<RectTransform> HitTest(std::span<const UiItem> items, Vec2 screen);

private:
    void LayOut();
    /// Whether the items gathered last are still those that gathering would give.
    bool AreItemsCurrent() const;
    void CollectAll();
    struct Tree;
    struct Earlier;
    /// Gathers `rect` and what lies below it into `tree`. With `earlier`, `rect` itself has not changed since the
    /// tree was last gathered, when it gave the items from `index` on, and those of its children that have not
    /// changed either are joined from what they gave then.
    void Collect(RectTransform& rect, const UiItem& above, Tree& tree, Earlier* earlier, int index);
    /// Joins what a rectangle and those below it gave the last time, from `index` on, under `above`.
    static void Rejoin(int index, const UiItem& above, Tree& tree, Earlier& earlier);
    static void Changed(const RectTransform& rect, std::uint64_t& stamp);
    /// Clips follow their rectangles, which move, and alphas their groups, which fade, without changing the items.
    void Refresh();
    void Draw(UiDrawList& list);
    void DrawItems(std::span<const UiItem> items, UiDrawList& list) const;
    /// Stably, by order, the items from `first` on.
    void SortByOrder(std::ptrdiff_t first);

    /// Items that follow each other with one order.
    struct Run {
        int order = 0;
        std::ptrdiff_t first = 0;
        std::ptrdiff_t count = 0;
    };

    /// A control whose look was taken into the items, and that look. `item` is its rectangle's, within the tree.
    struct Control {
        Ref<Selectable> control;
        float scale = 1;
        float brightness = 1;
        bool isGreyed = false;
        int item = 0;
    };
    /// A clipping rectangle, inside that of `parent` unless that is negative. Within a tree, `item` is the item of
    /// the rectangle that gave it.
    struct ClipSource {
        const RectTransform* rect = nullptr;
        int parent = -1;
        int item = 0;
    };

    static inline std::uint64_t _treeVersion = 1;
    static inline std::uint64_t _wholeTreeVersion = 1;
    std::uint64_t _collectedVersion = 0;
    float _collectedScale = 0;
    /// A pressed control's shift follows its transform, so its items are gathered again in every frame.
    bool _hasShiftedControl = false;
    std::vector<ClipSource> _clipSources;
    std::vector<Rect> _clipRects;
    /// A canvas group, inside the one at `parent` unless that is negative. Within a tree, `item` is the item of the
    /// rectangle that has it.
    struct GroupSource {
        const CanvasGroup* group = nullptr;
        int parent = -1;
        int item = 0;
    };
    std::vector<GroupSource> _groupSources;
    /// What a canvas at the top of a tree gave when it was gathered. Its indices count within the tree. Each of the
    /// lists is in the order of the items that gave its entries.
    struct Gathered {
        std::vector<UiItem> items;
        /// For each item, the index just past the items of the rectangles below its own.
        std::vector<int> ends;
        std::vector<Control> controls;
        std::vector<ClipSource> clipSources;
        std::vector<GroupSource> groupSources;
        /// The items' graphics, item by item.
        std::vector<Ref<Graphic>> graphics;

        void Clear();
    };
    struct Tree {
        Ref<Canvas> canvas;
        /// The tree's version when it was gathered.
        std::uint64_t version = 0;
        Gathered gathered;
        /// What it gave the time before, kept while it is gathered again.
        Gathered earlier;
        bool hasShiftedControl = false;
    };
    /// What a tree gave the last time, while it is gathered again, and how far each of its lists has been read.
    struct Earlier {
        const Gathered& gathered;
        /// The tree's version then: rectangles changed later are gathered again.
        std::uint64_t version = 0;
        std::size_t control = 0;
        std::size_t clip = 0;
        std::size_t group = 0;
        int rejoined = 0;
    };
    /// Whether a tree gathered before still gives what gathering would.
    bool IsCurrent(const Tree& tree) const;
    /// Whether what it gave is still good for the rectangles that have not changed since: no control's look has
    /// changed, none is pressed, and nothing has changed that counts for every tree.
    bool IsRejoinable(const Tree& tree) const;

    /// The canvases at the tops of trees, world ones first, each gathered apart and again only when its tree changes.
    std::vector<Tree> _trees;
    std::vector<Tree> _oldTrees;
    /// The items' graphics, tree by tree, so that drawing them reads no rectangle's list.
    std::vector<Ref<Graphic>> _graphics;
    std::vector<float> _groupAlphas;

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
