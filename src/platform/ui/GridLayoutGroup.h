#pragma once

// GridLayoutGroup: children in cells of CellSize, Spacing apart, filled from the start corner
// along the start axis: with a fixed column (or row) count, that many per row (column); with a
// flexible constraint, as many as fit the node's width (height) along the start axis, at least
// one. The cells used, as a block, sit in the room inside the padding by the child alignment.
// It asks for the block's size: with a flexible constraint, at least one column and preferably
// a square block horizontally, and the rows the width makes vertically.

#include <utility>

#include "ui/LayoutGroup.h"

namespace Platform::Ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner);
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    GridConstraint Constraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    // Throws ArgumentOutOfRangeError for a count below 1.
    void SetConstraint(GridConstraint constraint, int count = 1);

    bool UsesChildInput(Axis) const override { return false; }
    LayoutSizes CalculateLayout(Axis axis, const std::vector<RectTransform*>& children) const override;
    void SetChildren(Axis axis, const std::vector<RectTransform*>& children) override;

private:
    // Cells per row and per column for `count` children in a rectangle of `size`.
    std::pair<int, int> CellCounts(int count, Vector2 size) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    GridCorner _startCorner = GridCorner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Platform::Ui
