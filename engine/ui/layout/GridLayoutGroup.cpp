/*
 * Places children in equal cells, filling line after line along the start axis.
 * CalculateLayoutInput reports how much room the cells need on one axis, and SetLayout later
 * positions the children on one axis, with BlockSize and CellsFitting converting between cells and
 * pixels. A flexible grid derives its height from its current width, so the width must be set
 * before the vertical input is calculated.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {
namespace {

// Absorbs rounding when a size holds a whole number of cells exactly.
constexpr float kFitSlack = 0.001f;

float On(Vector2 vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

int CeilDiv(int count, int per) {
    // Rounds up: 7 children at 3 per line need 3 lines.
    return per > 0 ? (count + per - 1) / per : count;
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    // At least 1, because the count is used as a number of columns or rows.
    constraintCount_ = std::max(1, count);
    SetDirty();
}

float GridLayoutGroup::BlockSize(int axis, int cells) const {
    // Gaps lie only between cells: 3 cells of 100 with spacing 10 and padding 20 take 20 + 300 +
    // 20 = 340.
    return PaddingOn(axis) + On(cellSize_, axis) * static_cast<float>(cells) +
           On(spacing_, axis) * static_cast<float>(std::max(0, cells - 1));
}

int GridLayoutGroup::CellsFitting(int axis, float size) const {
    const float step = On(cellSize_, axis) + On(spacing_, axis);
    // Guards the division below against a zero or negative step.
    if (step <= 0.0f) return 1;
    // One spacing is added because the last cell has none after it. For the 340 above, 340 - 20 +
    // 10 = 330, and 330 / 110 gives 3 cells; the slack keeps a result just under 3 from dropping
    // to 2.
    const float room = size - PaddingOn(axis) + On(spacing_, axis) + kFitSlack;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

LayoutSizes GridLayoutGroup::CalculateLayoutInput(RectTransform::Axis axis) const {
    const int count = static_cast<int>(LaidOutChildren().size());
    const int index = AxisIndex(axis);
    int minCells = 1;
    int preferredCells = 1;
    const bool ownAxisFixed = (constraint_ == GridConstraint::FixedColumnCount && index == 0) ||
                              (constraint_ == GridConstraint::FixedRowCount && index == 1);
    if (ownAxisFixed) {
        minCells = preferredCells = constraintCount_;
    } else if (constraint_ != GridConstraint::Flexible) {
        minCells = preferredCells = CeilDiv(count, constraintCount_);
    } else if (index == 0) {
        // Prefers a nearly square grid, so 7 children ask for 3 columns, while the minimum stays
        // at one.
        preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        const RectTransform* rect = rectTransform();
        const int columns = CellsFitting(0, rect ? rect->rect().width : 0.0f);
        minCells = preferredCells = CeilDiv(count, columns);
    }
    return {BlockSize(index, minCells), BlockSize(index, preferredCells), 0.0f};
}

void GridLayoutGroup::CountCells(int childCount, int& columns, int& rows) const {
    const RectTransform* rect = rectTransform();
    const Rect area = rect ? rect->rect() : Rect();
    switch (constraint_) {
        case GridConstraint::FixedColumnCount:
            columns = constraintCount_;
            rows = CeilDiv(childCount, columns);
            break;
        case GridConstraint::FixedRowCount:
            rows = constraintCount_;
            columns = CeilDiv(childCount, rows);
            break;
        case GridConstraint::Flexible:
            columns = CellsFitting(0, area.width);
            // This is what fits, not what the children need; SetLayout uses it as the line length
            // when filling column by column.
            rows = CellsFitting(1, area.height);
            break;
    }
}

void GridLayoutGroup::SetLayout(RectTransform::Axis axis) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    int columns = 1;
    int rows = 1;
    CountCells(count, columns, rows);
    const bool alongRows = startAxis_ == GridAxis::Horizontal;
    const int perLine = std::max(1, alongRows ? columns : rows);
    const int lines = CeilDiv(count, perLine);
    // Counts only the cells really filled, so that alignment works on the visible block: 2
    // children in a line of 5 use 2 columns.
    const int usedColumns = std::clamp(alongRows ? perLine : lines, 1, alongRows ? count : lines);
    const int usedRows = std::clamp(alongRows ? lines : perLine, 1, alongRows ? lines : count);
    const int index = AxisIndex(axis);
    // BlockSize includes the padding, which is taken off again to pass the size of the cells and
    // gaps alone.
    const float start = StartOffset(
        index, BlockSize(index, index == 0 ? usedColumns : usedRows) - PaddingOn(index));
    const float step = On(cellSize_, index) + On(spacing_, index);
    for (int i = 0; i < count; ++i) {
        // With 3 per line, child 5 lands in column 2, row 1 when filling rows, and in column 1,
        // row 2 when filling columns.
        const int column = alongRows ? i % perLine : i / perLine;
        const int row = alongRows ? i / perLine : i % perLine;
        const int cell = index == 0 ? column : row;
        // Each child gets the cell's size on this axis, whatever size it had.
        PlaceChild(children[static_cast<std::size_t>(i)], index,
                   start + step * static_cast<float>(cell), On(cellSize_, index));
    }
}

void GridLayoutGroup::DescribeMoreFields(FieldListBuilder<GridLayoutGroup>& fields) {
    fields.Add<&GridLayoutGroup::cellSize_>("cellSize");
    fields.Add<&GridLayoutGroup::spacing_>("spacing");
    fields.Add<&GridLayoutGroup::startAxis_>("startAxis");
    fields.Add<&GridLayoutGroup::constraint_>("constraint");
    fields.Add<&GridLayoutGroup::constraintCount_>("constraintCount");
}

}  // namespace engine

CF_REFLECT(engine::GridLayoutGroup);
