#include "engine/ui/ui_system.h"

#include "engine/assets/atlas.h"
#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/core/frame_counts.h"
#include "engine/core/run_state.h"
#include "engine/input/screen.h"
#include "engine/render/rendering.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/ui.h"

#include <array>

namespace Engine {
namespace {

/// A world canvas changes its size on the screen with the zoom, so its pictures are made once, somewhat finer.
constexpr float kWorldOversampling = 1.25f;

template <class T>
T* IfEnabled(const Ref<T>& component) {
    T* target = component.Get();
    return target && target->IsEnabled() ? target : nullptr;
}

void ApplyControl(const Selectable::Look& own, const Selectable& control, UiItem& item) {
    UiItem::Look& look = item.look;
    look.isGreyed |= own.isGreyed;
    look.brightness *= own.brightness;
    if (own.scale != 1) {
        const Vec3 center = control.Object().TransformPoint({item.rect->LocalRect().Center(), 0});
        look.shift += center * (1 - own.scale) * look.scale;
        look.scale *= own.scale;
    }
}

bool StopsTouches(const UiItem& item) {
    const SceneObject& object = item.rect->Object();
    if (HasHandler<PointerHandler>(object) || HasHandler<DragHandler>(object))
        return true;
    const bool isSolid = std::ranges::any_of(item.rect->parts.graphics, [](const Ref<Graphic>& graphic) {
        return IfEnabled(graphic) && graphic->RaycastTarget();
    });
    // The gauges and bubbles over a crowd must not get in the way of dragging the view.
    return isSolid && (!item.look.isInWorld || NearestWith<PointerHandler>(item.rect));
}

/// Whether it hides the whole screen and everything that is drawn before it. `graphics` are its rectangle's, as
/// gathered beside the items, which spares reading each rectangle while the search goes through the whole screen.
bool CoversScreen(const UiItem& item, std::span<const Ref<Graphic>> graphics) {
    // Far less than a pixel, for rounding.
    constexpr float kTolerance = 0.01f;
    if (item.look.isInWorld || item.look.alpha < 1 || item.look.scale != 1 || item.clip)
        return false;
    if (std::ranges::none_of(graphics, [](const Ref<Graphic>& entry) {
            const Graphic* graphic = IfEnabled(entry);
            return graphic && graphic->IsOpaque();
        }))
        return false;
    const RectTransform& rect = *item.rect;
    const Rect area{rect.LocalRect().min - kTolerance, rect.LocalRect().max + kTolerance};
    const Vec2 size = Screen::Size();
    return std::ranges::all_of(std::array{Vec2(0), Vec2(size.x, 0), Vec2(0, size.y), size}, [&](Vec2 corner) {
        const std::optional<Vec2> local = rect.ScreenToLocal(corner);
        return local && area.Contains(*local);
    });
}

} // namespace

std::uint64_t UiTreeVersion() {
    return UiSystem::TreeVersion();
}

std::uint64_t UiTreeVersion(const SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    return rect ? UiSystem::TreeVersionOf(*rect) : UiSystem::TreeVersion();
}

void UiSystem::TreeChanged(const RectTransform& rect) {
    Changed(rect, rect._changedAt);
}

void UiSystem::ChildrenChanged(const RectTransform& rect) {
    Changed(rect, rect._belowChangedAt);
}

void UiSystem::Changed(const RectTransform& rect, std::uint64_t& stamp) {
    stamp = ++_treeVersion;
    const RectTransform* top = &rect;
    while (const RectTransform* parent = top->_parent.Get()) {
        parent->_belowChangedAt = _treeVersion;
        top = parent;
    }
    top->_treeChangedAt = _treeVersion;
}

std::uint64_t UiSystem::TreeVersionOf(const RectTransform& rect) {
    return std::max(rect.Root()._treeChangedAt, _wholeTreeVersion);
}

UiSystem& UiSystem::Get() {
    return RunState<UiSystem>();
}

UiSystem::UiSystem() {
    EveryFrame(Phase::Layout, {this, &UiSystem::LayOut});
    Input::Instance().SetReceiver(&_router);
    Rendering::Get().SetUiSource(Callback<UiDrawList&>(this, &UiSystem::Draw));
}

void UiSystem::Add(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& known) { return !known || known == &canvas; });
    _canvases.push_back(canvas);
    TreeChanged(canvas.Rectangle());
}

void UiSystem::LayOut() {
    for (const Ref<Canvas>& canvas : _canvases)
        if (canvas)
            canvas->FitToScreen();
    LayoutQueue::Get().Flush();
}

std::span<const UiItem> UiSystem::Items() {
    LayOut();
    if (!AreItemsCurrent())
        CollectAll();
    Refresh();
    return _items;
}

bool UiSystem::AreItemsCurrent() const {
    if (_collectedVersion != _treeVersion || _collectedScale != Screen::Scale() || _hasShiftedControl)
        return false;
    return std::ranges::all_of(_trees, [&](const Tree& tree) { return IsCurrent(tree); });
}

bool UiSystem::IsCurrent(const Tree& tree) const {
    return tree.canvas && tree.version == TreeVersionOf(tree.canvas->Rectangle()) && IsRejoinable(tree);
}

bool UiSystem::IsRejoinable(const Tree& tree) const {
    if (!tree.canvas || tree.hasShiftedControl || _wholeTreeVersion > tree.version)
        return false;
    return std::ranges::all_of(tree.gathered.controls, [](const Control& entry) {
        if (!entry.control)
            return false;
        const Selectable::Look look = entry.control->CurrentLook();
        return look.scale == entry.scale && look.brightness == entry.brightness && look.isGreyed == entry.isGreyed;
    });
}

void UiSystem::Gathered::Clear() {
    items.clear();
    ends.clear();
    controls.clear();
    clipSources.clear();
    groupSources.clear();
    graphics.clear();
}

// A tree that has not changed keeps what it gave, so the widgets over the prison, which come and go in their own tree,
// do not walk the pages' trees again. Within a tree that has, only the rectangles that changed and their ways up to the
// top are walked again, so a widget that comes or goes over a crowd does not walk the others.
void UiSystem::CollectAll() {
    const bool isNewScale = std::exchange(_collectedScale, Screen::Scale()) != Screen::Scale();
    _collectedVersion = _treeVersion;
    _hasShiftedControl = false;
    _oldTrees.swap(_trees);
    _trees.clear();
    _clipSources.clear();
    _groupSources.clear();
    _items.clear();
    _graphics.clear();
    for (const CanvasMode mode : {CanvasMode::World, CanvasMode::Screen}) {
        const auto first = static_cast<std::ptrdiff_t>(_items.size());
        UiItem top;
        top.look.isInWorld = mode == CanvasMode::World;
        top.look.pixelsPerUnit = _collectedScale * (top.look.isInWorld ? kWorldOversampling : 1);
        for (const Ref<Canvas>& canvas : _canvases) {
            if (!canvas || canvas->Mode() != mode || !canvas->IsRoot())
                continue;
            const auto old = std::ranges::find(_oldTrees, canvas, &Tree::canvas);
            if (old != _oldTrees.end() && !isNewScale && IsCurrent(*old)) {
                _trees.push_back(std::move(*old));
            } else {
                const bool isRejoinable = old != _oldTrees.end() && !isNewScale && IsRejoinable(*old);
                Tree& tree = _trees.emplace_back();
                if (old != _oldTrees.end())
                    tree = std::move(*old);
                tree.canvas = canvas;
                const std::uint64_t before = std::exchange(tree.version, TreeVersionOf(canvas->Rectangle()));
                std::swap(tree.gathered, tree.earlier);
                tree.gathered.Clear();
                tree.hasShiftedControl = false;
                RectTransform& rect = canvas->Rectangle();
                const std::vector<UiItem>& was = tree.earlier.items;
                Earlier earlier{tree.earlier, before};
                const bool isKept = isRejoinable && rect._changedAt <= before && !was.empty() && was[0].rect == &rect;
                Collect(rect, top, tree, isKept ? &earlier : nullptr, 0);
                FrameCounts& counts = FrameCounts::Get();
                ++counts.treesGathered;
                counts.itemsGathered += static_cast<int>(tree.gathered.items.size()) - earlier.rejoined;
            }
            // Joined to the others, its indices counted among theirs.
            const Gathered& tree = _trees.back().gathered;
            _hasShiftedControl |= _trees.back().hasShiftedControl;
            const auto shift = [](int index, std::size_t by) {
                return index < 0 ? index : index + static_cast<int>(by);
            };
            const std::size_t clips = _clipSources.size();
            const std::size_t groups = _groupSources.size();
            const std::size_t graphics = _graphics.size();
            for (const ClipSource& source : tree.clipSources)
                _clipSources.push_back({source.rect, shift(source.parent, clips)});
            for (const GroupSource& source : tree.groupSources)
                _groupSources.push_back({source.group, shift(source.parent, groups)});
            _graphics.insert(_graphics.end(), tree.graphics.begin(), tree.graphics.end());
            for (UiItem item : tree.items) {
                item.clipSource = shift(item.clipSource, clips);
                item.groupSource = shift(item.groupSource, groups);
                item.firstGraphic += static_cast<int>(graphics);
                _items.push_back(item);
            }
        }
        SortByOrder(first);
    }
    _oldTrees.clear();
}

void UiSystem::Refresh() {
    // Each comes after the one that it lies in.
    _clipRects.resize(_clipSources.size());
    for (std::size_t i = 0; i < _clipSources.size(); ++i) {
        const ClipSource& source = _clipSources[i];
        const Rect own = source.rect->ScreenRect();
        _clipRects[i] = source.parent < 0 ? own : _clipRects[source.parent].Intersection(own);
    }
    _groupAlphas.resize(_groupSources.size());
    for (std::size_t i = 0; i < _groupSources.size(); ++i) {
        const GroupSource& source = _groupSources[i];
        _groupAlphas[i] = (source.parent < 0 ? 1 : _groupAlphas[source.parent]) * source.group->Alpha();
    }
    for (UiItem& item : _items) {
        if (item.clipSource >= 0)
            item.clip = _clipRects[item.clipSource];
        item.look.alpha = item.groupSource < 0 ? 1 : _groupAlphas[item.groupSource];
    }
}

// Only a canvas with an order of its own begins or ends a run of one order, so a frame has a handful of runs.
// Putting whole runs in order, stably, is a stable sort of the items, and moves each item once.
void UiSystem::SortByOrder(std::ptrdiff_t first) {
    const auto begin = _items.begin() + first;
    if (std::ranges::is_sorted(begin, _items.end(), {}, &UiItem::order))
        return;
    _runs.clear();
    for (auto item = begin; item != _items.end(); ++item)
        if (item == begin || item->order != item[-1].order)
            _runs.push_back({item->order, item - _items.begin(), 0});
    for (std::size_t i = 0; i < _runs.size(); ++i)
        _runs[i].count = (i + 1 < _runs.size() ? _runs[i + 1].first : std::ssize(_items)) - _runs[i].first;
    std::ranges::stable_sort(_runs, {}, &Run::order);
    _sorted.clear();
    for (const Run& run : _runs)
        _sorted.insert(_sorted.end(), _items.begin() + run.first, _items.begin() + run.first + run.count);
    std::ranges::copy(_sorted, begin);
}

void UiSystem::Collect(RectTransform& rect, const UiItem& above, Tree& tree, Earlier* earlier, int index) {
    const SceneObject& object = rect.Object();
    rect._gaveItems = false;
    if (!object.IsActiveInHierarchy() || object.LocalScale().x == 0 || object.LocalScale().y == 0)
        return;

    UiItem item = above;
    item.rect = &rect;
    if (const Canvas* canvas = rect.parts.canvas.Get()) {
        if (!canvas->IsEnabled())
            return;
        if (canvas->HasOwnOrder()) {
            item.order = canvas->SortingOrder();
            item.clipSource = -1;
        }
        item.look.pixelsPerUnit *= canvas->Zoom();
    }
    Gathered& now = tree.gathered;
    const auto own = static_cast<int>(now.items.size());
    if (const CanvasGroup* group = IfEnabled(rect.parts.group)) {
        // The alpha is the group's and those above it, in `Refresh`.
        if (group->IgnoreParentGroups())
            item.blocksTouches = true;
        item.blocksTouches &= group->BlocksRaycasts();
        now.groupSources.push_back({group, group->IgnoreParentGroups() ? -1 : item.groupSource, own});
        item.groupSource = static_cast<int>(now.groupSources.size()) - 1;
    }
    if (Selectable* control = IfEnabled(rect.parts.control)) {
        const Selectable::Look look = control->CurrentLook();
        now.controls.push_back({control, look.scale, look.brightness, look.isGreyed, own});
        tree.hasShiftedControl |= look.scale != 1;
        ApplyControl(look, *control, item);
    }
    item.firstGraphic = static_cast<int>(now.graphics.size());
    now.graphics.insert(now.graphics.end(), rect.parts.graphics.begin(), rect.parts.graphics.end());
    item.graphicCount = static_cast<int>(now.graphics.size()) - item.firstGraphic;
    now.items.push_back(item);
    now.ends.push_back(0);
    rect._gaveItems = true;

    if (rect.parts.clip && !item.look.isInWorld) {
        now.clipSources.push_back({&rect, item.clipSource, own});
        item.clipSource = static_cast<int>(now.clipSources.size()) - 1;
    }
    // The children gave their items one after another from just after this rectangle's, each followed by those of
    // the rectangles below it. One that has not changed is found there, past any that have gone.
    int next = index + 1;
    const int end = earlier ? earlier->gathered.ends[index] : 0;
    const auto find = [&](const RectTransform& child) {
        int at = next;
        while (at < end && earlier->gathered.items[at].rect != &child)
            at = earlier->gathered.ends[at];
        return at < end ? at : -1;
    };
    for (const Ref<RectTransform>& child : rect.Children()) {
        if (!child)
            continue;
        if (earlier && child->_changedAt <= earlier->version) {
            // As it was, and so is all above it: it gives nothing again.
            if (!child->_gaveItems)
                continue;
            if (const int found = find(*child); found >= 0) {
                next = earlier->gathered.ends[found];
                if (child->_belowChangedAt <= earlier->version)
                    Rejoin(found, item, tree, *earlier);
                else
                    Collect(*child, item, tree, earlier, found);
                continue;
            }
        }
        Collect(*child, item, tree, nullptr, 0);
    }
    now.ends[own] = static_cast<int>(now.items.size());
}

// The rectangles above have not changed, so what they hand down is as it was, but for where their clips and groups
// now stand among the tree's: an index that points above the part joined points at what `above` hands down now.
void UiSystem::Rejoin(int index, const UiItem& above, Tree& tree, Earlier& earlier) {
    const Gathered& was = earlier.gathered;
    Gathered& now = tree.gathered;
    const int end = was.ends[index];
    const int itemShift = static_cast<int>(now.items.size()) - index;
    const auto rebase = [](int source, int from, int to, int handedDown) {
        if (source < 0)
            return source;
        return source >= from ? source - from + to : handedDown;
    };
    const auto skipTo = [&](const auto& entries, std::size_t& at) {
        while (at < entries.size() && entries[at].item < index)
            ++at;
        return static_cast<int>(at);
    };

    // Clips and groups lie inside each other, so each is moved with the index of the one that it lies in.
    const auto rejoinSources = [&](const auto& was, auto& now, std::size_t& at, int handedDown) {
        const int from = skipTo(was, at);
        const auto to = static_cast<int>(now.size());
        for (; at < was.size() && was[at].item < end; ++at) {
            auto source = was[at];
            source.parent = rebase(source.parent, from, to, handedDown);
            source.item += itemShift;
            now.push_back(source);
        }
        return std::pair{from, to};
    };
    const auto [clipFrom, clipTo] = rejoinSources(was.clipSources, now.clipSources, earlier.clip, above.clipSource);
    const auto [groupFrom, groupTo] =
        rejoinSources(was.groupSources, now.groupSources, earlier.group, above.groupSource);
    skipTo(was.controls, earlier.control);
    for (; earlier.control < was.controls.size() && was.controls[earlier.control].item < end; ++earlier.control) {
        Control control = was.controls[earlier.control];
        control.item += itemShift;
        now.controls.push_back(control);
    }

    const UiItem& last = was.items[end - 1];
    const auto graphics = was.graphics.begin();
    const int graphicShift = static_cast<int>(now.graphics.size()) - was.items[index].firstGraphic;
    now.graphics.insert(now.graphics.end(), graphics + was.items[index].firstGraphic,
                        graphics + last.firstGraphic + last.graphicCount);
    for (int i = index; i < end; ++i) {
        UiItem item = was.items[i];
        item.clipSource = rebase(item.clipSource, clipFrom, clipTo, above.clipSource);
        item.groupSource = rebase(item.groupSource, groupFrom, groupTo, above.groupSource);
        item.firstGraphic += graphicShift;
        now.items.push_back(item);
        now.ends.push_back(was.ends[i] + itemShift);
    }
    earlier.rejoined += end - index;
}

void UiSystem::Draw(UiDrawList& list) {
    std::span<const UiItem> items = Items();
    // The world canvases' items come first, and none of them covers the screen.
    auto cover = items.rbegin();
    const std::span<const Ref<Graphic>> graphics = _graphics;
    while (cover != items.rend() && !cover->look.isInWorld &&
           !CoversScreen(*cover, graphics.subspan(cover->firstGraphic, cover->graphicCount)))
        ++cover;
    if (cover != items.rend() && cover->look.isInWorld)
        cover = items.rend();
    const RectTransform* coverRect = cover == items.rend() ? nullptr : cover->rect;
    // What lies under the cover is then painted again in the cover's next frame, as below.
    if (Atlas::Instance().BeginFrame(coverRect != nullptr))
        _preparedCover = nullptr;
    if (coverRect) {
        // What lies under a cover is not drawn. Its pictures are painted in the frame after the cover's first, so
        // that the first is quick, and the cover can go without a hitch.
        const auto shown = static_cast<std::size_t>(cover - items.rbegin()) + 1;
        if (coverRect == _lastCover && coverRect != _preparedCover) {
            UiDrawList unseen;
            DrawItems(items.first(items.size() - shown), unseen);
            _preparedCover = coverRect;
        }
        items = items.last(shown);
    } else {
        _preparedCover = nullptr;
    }
    _lastCover = coverRect;
    DrawItems(items, list);
}

void UiSystem::DrawItems(std::span<const UiItem> items, UiDrawList& list) const {
    const std::span<const Ref<Graphic>> graphics = _graphics;
    // The atlas starts afresh only at the start of drawing.
    const std::uint32_t atlasGeneration = Atlas::Instance().Generation();
    for (const UiItem& item : items) {
        if (item.look.alpha <= 0)
            continue;
        for (const Ref<Graphic>& entry : graphics.subspan(item.firstGraphic, item.graphicCount))
            if (Graphic* graphic = IfEnabled(entry))
                Guarded("Drawing the UI failed", [&] { graphic->Draw(item, list, atlasGeneration); });
    }
}

Ref<RectTransform> UiSystem::HitTest(std::span<const UiItem> items, Vec2 screen) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const bool isExposed = item->blocksTouches && (!item->clip || item->clip->Contains(screen));
        if (isExposed && item->rect->IsTouchedAt(screen) && StopsTouches(*item))
            return item->rect;
    }
    return {};
}

} // namespace Engine
