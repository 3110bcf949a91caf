/*
 * Keeps a table of where each entry of the source lies along the scroll axis, and cells for those
 * that overlap the view. A reload fills the table from the source and sizes the content to it.
 * After that, moves of the content and late updates compare the table with the view, give cells
 * that left it back to their pools and ask the source for the missing ones. While the source is
 * asked, `_filling` holds the entry's index: it tells `TakeAnyCell` which entry the cell is for,
 * and blocks reloads and nested showing.
 */
#include "engine/ui/recycling_list.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_COMPONENT(ListCell);
REGISTER_COMPONENT(RecyclingList);

void RecyclingList::ReloadData(float normalizedPosition) {
    ReadEntries();
    TravelTo(normalizedPosition * MaxPosition(), 0);
    // `TravelTo` shows cells by way of `OnMoved`, but not when the position stays the same, and
    // the reload has just taken all cells away.
    ShowVisibleCells();
}

void RecyclingList::ReloadKeepingPosition() {
    ReadEntries();
    // A shorter list can leave the position past its new end. `MoveTo` corrects that without
    // stopping a glide, and a drag keeps whatever place the finger gave it.
    if (!IsDragging())
        MoveTo(std::clamp(Position(), 0.0f, MaxPosition()));
    ShowVisibleCells();
}

void RecyclingList::ReadEntries() {
    if (_filling >= 0)
        throw Error(Object().Path() + " cannot be reloaded while one of its cells is being filled");
    // The last goes back first, so that each entry is likely to get the cell that it had.
    const std::vector<Ref<ListCell>> cells = ActiveCells();
    // The spare cells are a stack: cells of entries 3, 4 and 5 go back as 5, 4, 3, so entry 3 is
    // served first and finds its own on top.
    std::for_each(cells.rbegin(), cells.rend(), [this](const Ref<ListCell>& cell) { Recycle(cell); });
    _entries.clear();
    Rectangle().RebuildLayout();

    const Axis axis = ScrollAxis();
    // `_source` is a bare pointer, so the reference in `_sourceOwner` is what gets tested before
    // the source is used. Without an owner the list is empty.
    const int count = _sourceOwner ? _source->GetNumberOfCells() : 0;
    float length = 0;
    for (int i = 0; i < count; ++i) {
        // Spacing goes between entries, not after the last. With a padding of 10 at both ends, a
        // spacing of 5 and two entries of 100, the starts are 10 and 115, and the content is 205 +
        // 20 = 225 long.
        length += i > 0 ? _spacing : 0;
        _entries.push_back({_padding.AtStart()[axis] + length, _source->GetCellViewSize(i)});
        length += _entries.back().length;
    }
    Content().SetLength(axis, length + _padding.Total()[axis]);
}

void RecyclingList::RefreshActiveCells() {
    // `ActiveCells` returns a copy, so a refresh may change `_active`. A cell recycled meanwhile
    // has the index -1 and is passed over.
    for (const Ref<ListCell>& cell : ActiveCells())
        if (cell && cell->_dataIndex >= 0)
            cell->RefreshCellView();
}

void RecyclingList::JumpToDataIndex(int index, float seconds, Ease ease) {
    if (_entries.empty())
        return;
    const Entry& entry = _entries[std::clamp(index, 0, NumberOfCells() - 1)];
    // The padding is taken off so that entry 0 leads to position 0, with the padding in sight.
    ScrollTo(entry.start - _padding.AtStart()[ScrollAxis()], seconds, ease);
}

Ref<ListCell> RecyclingList::CellAt(int index) const {
    const auto found =
        std::ranges::find_if(_active, [index](const Ref<ListCell>& cell) { return cell && cell->_dataIndex == index; });
    return found != _active.end() ? *found : nullptr;
}

std::vector<Ref<ListCell>> RecyclingList::ActiveCells() const {
    std::vector<Ref<ListCell>> cells = _active;
    // Empty references must go before the sort, which reads the index through each one.
    std::erase(cells, Ref<ListCell>());
    std::ranges::sort(cells, {}, [](const Ref<ListCell>& cell) { return cell->_dataIndex; });
    return cells;
}

float RecyclingList::SizeOf(const CellKind& kind) {
    return PoolOf(kind).cellLength;
}

// The reference holds until another kind is added, as `_pools` may then move its elements. Pools
// keep their index, which `_kind` of their cells relies on.
RecyclingList::Pool& RecyclingList::PoolOf(const CellKind& kind) {
    if (const auto known = std::ranges::find(_pools, kind, &Pool::kind); known != _pools.end())
        return *known;
    // The size of `_pools` before the insertion is the index that the new pool gets. The cell
    // cloned for measuring becomes its first spare one.
    const Ref<ListCell> first = MakeCell(kind, _pools.size());
    first->Rectangle().RebuildLayout();
    return _pools.emplace_back(Pool{kind, first->Rectangle().PreferredLength(ScrollAxis()), {first}});
}

Ref<ListCell> RecyclingList::MakeCell(const CellKind& kind, std::size_t poolIndex) {
    SceneObject& parent = Content().Object();
    const Ref<SceneObject> object = kind.sample ? Instantiate(*kind.sample, parent, Activation::Inactive)
                                                : Instantiate(kind.source, parent, Activation::Inactive);
    const Ref<ListCell> cell = object->GetOrAddComponent<ListCell>();
    cell->_kind = poolIndex;
    return cell;
}

Ref<ListCell> RecyclingList::TakeAnyCell(const CellKind& kind) {
    if (_filling < 0)
        throw Error("A cell of " + Object().Path() + " can be taken only when the list asks for one");
    Pool& pool = PoolOf(kind);
    // Spare cells may have been destroyed since, and an empty reference must not be handed out.
    std::erase(pool.spare, Ref<ListCell>());
    if (pool.spare.empty())
        pool.spare.push_back(MakeCell(kind, static_cast<std::size_t>(&pool - _pools.data())));
    const Ref<ListCell> cell = pool.spare.back();
    pool.spare.pop_back();

    // From here on it counts as shown, so a source that throws is not asked again in every frame.
    cell->_dataIndex = _filling;
    _active.push_back(cell);
    // Placed before it is activated, so that it already has its entry's size and position when it
    // wakes.
    Place(*cell);
    cell->Object().SetActive(true);
    return cell;
}

void RecyclingList::Place(const ListCell& cell) const {
    const Entry& entry = _entries[cell._dataIndex];
    RectTransform& rect = cell.Rectangle();
    rect.SetLength(ScrollAxis(), entry.length);
    rect.Place(ScrollAxis(), entry.start, entry.length);

    const Axis across = ScrollAxis() == kAxisY ? kAxisX : kAxisY;
    const float room = Content().Size()[across] - _padding.Total()[across];
    // A cell that does not stretch across is centred between the paddings: with a room of 300, a
    // length of 200 and a padding of 10 it starts at 60.
    const float length = rect.FillsParent(across) ? room : rect.PreferredLength(across);
    rect.Place(across, _padding.AtStart()[across] + (room - length) / 2, length);
}

// Needs a reference that is not itself an element of `_active`, since the erasure would change it
// halfway through.
void RecyclingList::Recycle(const Ref<ListCell>& cell) {
    std::erase(_active, cell);
    cell->_dataIndex = -1;
    _pools[cell->_kind].spare.push_back(cell);
    cell->Object().SetActive(false);
}

void RecyclingList::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    ShowVisibleCells();
    // `Place` reads the content's size across the list, so cells in sight are placed again when
    // that size changes.
    if (std::exchange(_placedFor, Content().Size()) != Content().Size())
        for (const Ref<ListCell>& cell : ActiveCells())
            Place(*cell);
}

void RecyclingList::ShowVisibleCells() {
    if (_filling >= 0 || !_sourceOwner)
        return;
    const float top = Position();
    const float bottom = top + ViewLength();
    auto countWhile = [this](auto test) {
        return static_cast<int>(std::ranges::partition_point(_entries, test) - _entries.begin());
    };
    // Both binary searches need starts and ends that never decrease along the table. With entries
    // of 50, no spacing and a view from 50 to 150, `first` is 1 and `end` is 3: entry 0, which
    // ends exactly at 50, is out.
    const int first = countWhile([top](const Entry& entry) { return entry.start + entry.length <= top; });
    const int end = countWhile([bottom](const Entry& entry) { return entry.start < bottom; });

    // Runs backwards because `Recycle` erases from `_active`, and before the filling, so that the
    // cells freed here can be used again below.
    for (std::size_t i = _active.size(); i-- > 0;)
        if (const Ref<ListCell> cell = _active[i]; cell && (cell->_dataIndex < first || cell->_dataIndex >= end))
            Recycle(cell);
    for (int index = first; index < end; ++index)
        if (!CellAt(index))
            ShowCell(index);
}

void RecyclingList::ShowCell(int index) {
    _filling = index;
    // The returned cell is not needed, as `TakeAnyCell` has already recorded it. The reset below
    // relies on `Guarded` returning when the source throws.
    Guarded("Filling a cell of a list failed", [&] { _source->GetCellView(index); });
    _filling = -1;
}

} // namespace Engine
