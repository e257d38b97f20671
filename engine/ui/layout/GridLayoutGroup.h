#pragma once
// Children in a grid of equal cells (cellSize, `spacing` apart on each axis), filled from the
// upper-left corner along rows (startAxis Horizontal) or columns (Vertical), in sibling order.
// Every child is sized to the cell. The grid's block sits in the rectangle by childAlignment.
//
// How many columns (or rows) a line holds: constraint Flexible fits as many as the rectangle's
// width (height) allows, at least one; FixedColumnCount / FixedRowCount take constraintCount.
// What the grid needs: with a fixed count, that count of cells on its axis and the lines the
// children fill on the other; flexible, at least one column and about the square root of the
// children's count preferred across, and the rows the current width gives down.

#include "engine/math/Vector2.h"
#include "engine/reflect/Reflected.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)
enum class GridAxis { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(GridAxis, Horizontal, Vertical)

class GridLayoutGroup final : public LayoutGroup {
public:
    GridLayoutGroup() = default;

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetProperty(cellSize_, size); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetProperty(spacing_, spacing); }
    GridAxis startAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis axis) { SetProperty(startAxis_, axis); }
    GridConstraint constraint() const { return constraint_; }
    void SetConstraint(GridConstraint constraint) { SetProperty(constraint_, constraint); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    LayoutSizes CalculateLayoutInput(RectTransform::Axis axis) const override;
    void SetLayout(RectTransform::Axis axis) override;

private:
    // Cells that fit along an axis of `size` (padding included), at least one.
    int CellsFitting(int axis, float size) const;
    // The columns and rows the children fill in the current rectangle.
    void CountCells(int childCount, int& columns, int& rows) const;
    float BlockSize(int axis, int cells) const;

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(GridLayoutGroup, (LayoutGroup), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<GridLayoutGroup>& fields);

private:
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
