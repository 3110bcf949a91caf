// Rows, columns and grids. They place their active children, and give a rectangle without a size of its own its size.
#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

class Layout : public UiComponent {
public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);
    void SetSpacing(float spacing);
    void SetAlignment(Anchor alignment);

    /// The length that holds the children and the padding. Widths are settled before any height is asked for.
    virtual float ContentLength(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;

    void OnBuilt() override;
    void OnEnable() override { Rectangle().InvalidateLayout(); }

protected:
    explicit Layout(Anchor alignment) : _align(alignment) {}

    std::vector<RectTransform*> Members() const;
    float InnerLength(Axis axis) const { return Rectangle().Size()[axis] - _padding.Total()[axis]; }
    /// How far from the left or top edge something of this length begins when it is aligned.
    float AlignedStart(Axis axis, float length) const;

    Insets _padding;
    Vec2 _spacing{0};
    Anchor _align;
    FIELDS(_padding, _spacing, _align)
};

/// Along the line a child has its own length, or its content's, or with `flex` a share of what is left. Children sized
/// by their content give way when a row is too narrow. Across the line, a child without a size or an anchor fills it.
class LineLayout : public Layout {
public:
    float ContentLength(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    LineLayout(Axis along, Anchor alignment) : Layout(alignment), _along(along) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _along;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(kAxisX, Anchor::Left) {}
};

class Column : public LineLayout {
public:
    Column() : LineLayout(kAxisY, Anchor::Top) {}
};

/// Cells of one size, row by row from the top. A last row that is not full is aligned on its own.
class Grid : public Layout {
public:
    Grid() : Layout(Anchor::TopLeft) {}

    float ContentLength(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int ColumnCount() const;
    float LengthOf(int cells, Axis axis) const;

    Vec2 _cellSize{100};
    /// 0 for as many as fit.
    int _columns = 0;
    DERIVED_FIELDS(Layout, _cellSize, _columns)
};

} // namespace Engine
