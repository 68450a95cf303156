/*
 * Works out a columns-by-rows grid from the child count and the node's size, then either reports
 * the space it needs or places the children, one axis per call. Placement always takes its grid
 * from CellCounts, while the size request uses it only for the rows of a flexible grid. That
 * request reads the node's current size, so the width has to be settled before the vertical pass
 * when rows fill horizontally.
 */
#include "ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "errors/Error.h"

namespace Platform::Ui {

namespace {

// Rounds up so a part-filled line still counts: 7 children by 3 give (7 + 2) / 3 = 3 lines.
int CeilDivide(int count, int by) { return by <= 0 ? 0 : (count + by - 1) / by; }

// How many cells fit in `room`, at least one.
int CellsThatFit(float room, float cell, float spacing) {
    if (cell + spacing <= 0.0f) return 1;
    // A line of n cells has n - 1 gaps, so one extra spacing on the room makes this a plain
    // division: room 320, cell 100, spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding error
    // from losing a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
}

float BlockSize(int cells, float cell, float spacing) {
    return cells <= 0 ? 0.0f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) { Change(_cellSize, size); }

void GridLayoutGroup::SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }

void GridLayoutGroup::SetStartCorner(GridCorner corner) { Change(_startCorner, corner); }

void GridLayoutGroup::SetStartAxis(Axis axis) { Change(_startAxis, axis); }

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    // Throws before either field changes, so a failed call leaves the group as it was; counts of 1
    // or more also keep the divisions in CellCounts valid.
    if (count < 1) throw ArgumentOutOfRangeError("A grid constraint count must be at least 1");
    _constraint = constraint;
    _constraintCount = count;
    Changed();
}

// For a positive count both results are at least 1, which SetChildren needs for its division and
// remainder by them. The grid never has more columns or rows than children: 2 children under a
// fixed 5 columns give 2 by 1.
std::pair<int, int> GridLayoutGroup::CellCounts(int count, Vector2 size) const {
    if (count <= 0) return {0, 0};
    switch (_constraint) {
        case GridConstraint::FixedColumnCount: {
            int columns = std::min(count, _constraintCount);
            return {columns, CeilDivide(count, columns)};
        }
        case GridConstraint::FixedRowCount: {
            int rows = std::min(count, _constraintCount);
            return {CeilDivide(count, rows), rows};
        }
        case GridConstraint::Flexible: break;
    }
    if (_startAxis == Axis::Horizontal) {
        int columns = std::min(count, CellsThatFit(size.X - Padding().Along(Axis::Horizontal), _cellSize.X, _spacing.X));
        return {columns, CeilDivide(count, columns)};
    }
    int rows = std::min(count, CellsThatFit(size.Y - Padding().Along(Axis::Vertical), _cellSize.Y, _spacing.Y));
    return {CeilDivide(count, rows), rows};
}

LayoutSizes GridLayoutGroup::CalculateLayout(Axis axis, const std::vector<RectTransform*>& children) const {
    int count = static_cast<int>(children.size());
    float padding = Padding().Along(axis);
    if (axis == Axis::Horizontal) {
        int minColumns = 1, preferredColumns = 1;
        if (_constraint == GridConstraint::FixedColumnCount) {
            // Asks for the full column count even when there are fewer children.
            minColumns = preferredColumns = _constraintCount;
        } else if (_constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDivide(count, _constraintCount);
        } else {
            // The minimum stays at one column; 7 children prefer ceil(2.65) = 3.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        }
        if (count == 0) minColumns = preferredColumns = 0;
        return {padding + BlockSize(minColumns, _cellSize.X, _spacing.X),
                padding + BlockSize(preferredColumns, _cellSize.X, _spacing.X), 0.0f};
    }
    int rows = 0;
    if (_constraint == GridConstraint::FixedColumnCount) rows = CeilDivide(count, _constraintCount);
    else if (_constraint == GridConstraint::FixedRowCount) rows = count == 0 ? 0 : _constraintCount;
    else rows = CellCounts(count, Node().Size()).second;
    float size = padding + BlockSize(rows, _cellSize.Y, _spacing.Y);
    return {size, size, 0.0f};
}

void GridLayoutGroup::SetChildren(Axis axis, const std::vector<RectTransform*>& children) {
    int count = static_cast<int>(children.size());
    auto [columns, rows] = CellCounts(count, Node().Size());
    int cells = axis == Axis::Horizontal ? columns : rows;
    float inner = Node().Size()[axis] - Padding().Along(axis);
    // The leftover room is shared by alignment: inner 400 and a block of 320, centred, start 40
    // past the padding. A block larger than the room makes this share negative, so a centred one
    // spills over both edges.
    float start = Padding().Start(axis) + (inner - BlockSize(cells, _cellSize[axis], _spacing[axis])) *
                                              AlignmentFraction(ChildAlignment(), axis);
    bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // Filling along rows with 3 columns, child 3 gets column 0, row 1.
        int column = _startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = _startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors within the whole grid, so a part-filled last row gathers at the right: column 0
        // of 3 becomes 2.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        int index = axis == Axis::Horizontal ? column : row;
        Place(*children[static_cast<std::size_t>(i)], axis, start + static_cast<float>(index) * (_cellSize[axis] + _spacing[axis]),
              _cellSize[axis]);
    }
}

}  // namespace Platform::Ui
