/*
 * Arranges children in equally sized cells, in four steps that build on each other. The two
 * Calculate methods report the space needed per axis, then the two Set methods apply it: the
 * horizontal one sizes the children and the vertical one places them. The vertical steps read the
 * rect's current width when no count is fixed, so the width has to be settled before they run.
 * Each setter marks the layout dirty when its value really changes.
 */
#include "Platform/UI/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

PLATFORM_ENUM_NAMES(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
PLATFORM_ENUM_NAMES(GridLayoutGroup::Axis, Horizontal, Vertical)
PLATFORM_ENUM_NAMES(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup", {"LayoutGroup", "ILayoutElement", "ILayoutGroup"}); }
} s_registration;

// Division rounded up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows. A divisor of zero or
// less returns a instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::SetStartCorner(Corner value) {
    if (value == m_startCorner) return;
    m_startCorner = value;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis value) {
    if (value == m_startAxis) return;
    m_startAxis = value;
    SetDirty();
}
void GridLayoutGroup::SetCellSize(glm::vec2 value) {
    if (value == m_cellSize) return;
    m_cellSize = value;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(glm::vec2 value) {
    if (value == m_spacing) return;
    m_spacing = value;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint value) {
    if (value == m_constraint) return;
    m_constraint = value;
    SetDirty();
}
// Clamped before the comparison, so passing 0 when the count is already 1 changes nothing. The
// count is later used as a divisor.
void GridLayoutGroup::SetConstraintCount(int value) {
    value = std::max(1, value);
    if (value == m_constraintCount) return;
    m_constraintCount = value;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        // With the rows fixed, the columns follow from the children: 7 children in 3 rows need 3
        // columns.
        minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
    } else {
        minColumns = 1;
        // Prefers a block close to square: 10 children give a root of about 3.16, so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(m_padding.horizontal());
    // n cells have n - 1 gaps, hence the one spacing taken off. With padding 20, cells of 100,
    // spacing 10 and 3 columns this is 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (m_cellSize.x + m_spacing.x) * minColumns - m_spacing.x,
                          pad + (m_cellSize.x + m_spacing.x) * preferredColumns - m_spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, m_constraintCount);
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        const float width = RectSize().x;
        // Adding one spacing to the width makes n cells with n - 1 gaps divide evenly: width 320,
        // no padding, cells of 100 and spacing 10 give 330 / 110 = 3. The small constant keeps
        // rounding from losing a column on an exact fit, and a rect too narrow for one cell still
        // gets one.
        const int perRow = std::max(1, static_cast<int>(std::floor((width - m_padding.horizontal() + m_spacing.x + 0.001f) /
                                                                   (m_cellSize.x + m_spacing.x))));
        minRows = CeilDiv(count, perRow);
    }
    // Minimum and preferred height are the same, as the number of rows is already decided.
    const float space = m_padding.vertical() + (m_cellSize.y + m_spacing.y) * minRows - m_spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // The horizontal pass only sizes the cells; positions need both axes and come in the vertical pass.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // Both anchors go to one point so that the size delta alone sets the cell size. Values
            // are compared first, so a child that is already right isn't written again.
            const glm::vec2 topLeft(0.0f, 1.0f);
            if (child->anchorMin() != topLeft) child->SetAnchorMin(topLeft);
            if (child->anchorMax() != topLeft) child->SetAnchorMax(topLeft);
            if (child->sizeDelta() != m_cellSize) child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    const glm::vec2 size = RectSize();
    int cellCountX = 1, cellCountY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellCountX = m_constraintCount;
        // Rows grow with the children: 7 children in 3 columns take 3 rows, while 3 or fewer stay
        // in the single row set above.
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellCountY = m_constraintCount;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX = m_cellSize.x + m_spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.x - m_padding.horizontal() + m_spacing.x + 0.001f) /
                                                                   (m_cellSize.x + m_spacing.x))));
        cellCountY = m_cellSize.y + m_spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((size.y - m_padding.vertical() + m_spacing.y + 0.001f) /
                                                                   (m_cellSize.y + m_spacing.y))));
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom. LowerLeft is 2, giving X 0 and Y 1. Reordering the enum would break this.
    const int cornerX = static_cast<int>(m_startCorner) % 2;
    const int cornerY = static_cast<int>(m_startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (m_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The cells in use, not those that would fit, so that alignment moves the visible block.
        // With 4 children and room for 6 by 5, the block is 4 by 1.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    }
    const glm::vec2 required(actualX * m_cellSize.x + (actualX - 1) * m_spacing.x, actualY * m_cellSize.y + (actualY - 1) * m_spacing.y);
    const glm::vec2 startOffset(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        if (m_startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 5 lands in column 2 of row 1.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors the position inside the used block: in 3 columns, column 0 becomes 2. When the
        // cells don't all fit, the surplus rows or columns run over the edge opposite the start
        // corner.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        // Sets size as well as position, with a scale factor of 1, so a child's own scale doesn't
        // affect the grid.
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, startOffset.x + (m_cellSize.x + m_spacing.x) * posX, m_cellSize.x, 1.0f);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, startOffset.y + (m_cellSize.y + m_spacing.y) * posY, m_cellSize.y, 1.0f);
    }
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Visit("m_startCorner", ValueOf(m_startCorner));
    v.Visit("m_startAxis", ValueOf(m_startAxis));
    v.Visit("m_cellSize", ValueOf(m_cellSize));
    v.Visit("m_spacing", ValueOf(m_spacing));
    v.Visit("m_constraint", ValueOf(m_constraint));
    v.Visit("m_constraintCount", ValueOf(m_constraintCount));
}

}  // namespace Platform
