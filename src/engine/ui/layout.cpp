/*
 * Places the children of a rectangle in a row, a column or a grid, one axis at a time.
 * ContentLength tells how much room the members would like, and Arrange hands out the room there
 * is through RectTransform::Place. Both gather the members afresh, so nothing is kept between
 * calls but the settings, and a changed setting only has to invalidate the layout. Lengths across
 * a grid decide its column count and with it its height, so the horizontal axis has to be settled
 * first.
 */
#include "engine/ui/layout.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void Layout::OnBuilt() {
    Rectangle().parts.layout = this;
}

void Layout::SetPadding(const Insets& padding) {
    _padding = padding;
    Rectangle().InvalidateLayout();
}

void Layout::SetSpacing(float spacing) {
    _spacing = Vec2(spacing);
    Rectangle().InvalidateLayout();
}

void Layout::SetAlignment(Anchor alignment) {
    _align = alignment;
    Rectangle().InvalidateLayout();
}

// Keeps the order of the children, which is the order in which they are placed. The pointers own
// nothing and are meant for use within one call.
std::vector<RectTransform*> Layout::Members() const {
    std::vector<RectTransform*> members;
    for (const Ref<RectTransform>& child : Rectangle().Children())
        if (child && child->TakesPartInLayout())
            members.push_back(child.Get());
    return members;
}

// Starts count from the top while anchors count upwards, hence the flip for y. With 100 of inner
// height, a length of 40 and a padding of 10, the top gives 10, the centre 40 and the bottom 70.
// Content longer than the room gives a negative remainder and sticks out on the side away from the
// anchor.
float Layout::AlignedStart(Axis axis, float length) const {
    const float side = AnchorArea(_align).Center()[axis];
    return _padding.AtStart()[axis] + (InnerLength(axis) - length) * (axis == kAxisY ? 1 - side : side);
}

float LineLayout::ContentLength(Axis axis) const {
    const std::vector<RectTransform*> members = Members();
    float length = 0;
    for (const RectTransform* member : members) {
        const float own = member->PreferredLength(axis);
        length = axis == _along ? length + own : std::max(length, own);
    }
    // Without members the unsigned size less one would wrap round to a huge number of gaps.
    if (axis == _along && !members.empty())
        length += _spacing[axis] * static_cast<float>(members.size() - 1);
    return length + _padding.Total()[axis];
}

void LineLayout::Arrange(Axis axis) {
    if (axis == _along)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LineLayout::ArrangeAlong() {
    const std::vector<RectTransform*> members = Members();
    // Members shrink only in a row, and only those without a length of their own. A column that is
    // too long overflows.
    auto givesWay = [this](const RectTransform& member) { return _along == kAxisX && !member.HasOwnLength(_along); };

    std::vector<float> lengths;
    // Starts one gap short, as every member adds one: lengths of 50 and 30 with a spacing of 10
    // make 90.
    float used = -_spacing[_along];
    float totalFlex = 0;
    float yielding = 0;
    for (const RectTransform* member : members) {
        // A flexible member starts from nothing and lives on spare room alone; its preferred
        // length is not counted.
        const float length = lengths.emplace_back(member->Flex() > 0 ? 0 : member->PreferredLength(_along));
        used += length + _spacing[_along];
        totalFlex += member->Flex();
        yielding += givesWay(*member) ? length : 0;
    }

    const float spare = InnerLength(_along) - used;
    for (std::size_t i = 0; i < members.size(); ++i) {
        float change = 0;
        // A spare 60 with flex 1 and 2 is shared as 20 and 40. If 30 is missing, yielding members
        // of 40 and 80 lose 10 and 20, in proportion to their lengths. The limit of -1 stops them
        // at zero when even that is not enough.
        if (spare > 0 && totalFlex > 0)
            change = spare * members[i]->Flex() / totalFlex;
        else if (spare < 0 && yielding > 0 && givesWay(*members[i]))
            change = lengths[i] * std::max(spare / yielding, -1.0f);
        lengths[i] += change;
        used += change;
    }

    float start = AlignedStart(_along, used);
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i]->Place(_along, start, lengths[i]);
        start += lengths[i] + _spacing[_along];
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    const float room = InnerLength(axis);
    for (RectTransform* member : Members()) {
        float length = member->PreferredLength(axis);
        // A length of its own is kept even where it exceeds the room; other members fill the room
        // or are cut down to it.
        if (!member->HasOwnLength(axis))
            length = member->FillsParent(axis) ? room : std::min(length, room);
        member->Place(axis, AlignedStart(axis, length), length);
    }
}

int Grid::ColumnCount() const {
    if (_columns > 0)
        return _columns;
    // Keeps a row that fits exactly from losing its last cell to rounding.
    constexpr float kSlack = 0.01f;
    // The last cell has no gap after it, so one spacing is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. At least one column remains however narrow the grid
    // is, which also keeps the divisions by the count valid.
    return std::max(1, FloorToInt((InnerLength(kAxisX) + _spacing.x + kSlack) / (_cellSize.x + _spacing.x)));
}

float Grid::LengthOf(int cells, Axis axis) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

float Grid::ContentLength(Axis axis) const {
    const int count = static_cast<int>(Members().size());
    // Without a fixed number of columns the grid would like to have all its cells in one row.
    const int widestRow = _columns > 0 ? std::min(count, _columns) : count;
    const int cells = axis == kAxisX ? widestRow : CeilToInt(static_cast<double>(count) / ColumnCount());
    return LengthOf(cells, axis) + _padding.Total()[axis];
}

void Grid::Arrange(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnCount();
    const int rows = CeilToInt(static_cast<double>(count) / columns);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Each row is aligned by the cells it holds. With 5 cells in 3 columns the second row has
        // 2, and centred it stands in the middle, not under the first two columns. Vertically all
        // the rows are aligned as one block.
        const int cellsInLine = axis == kAxisX ? std::min(columns, count - row * columns) : rows;
        const auto place = static_cast<float>(axis == kAxisX ? i % columns : row);
        const float start =
            AlignedStart(axis, LengthOf(cellsInLine, axis)) + place * (_cellSize[axis] + _spacing[axis]);
        members[i]->Place(axis, start, _cellSize[axis]);
    }
}

} // namespace Engine
