#pragma once
#include <glm/vec2.hpp>
#include "Platform/UI/LayoutGroup.h"

namespace Platform {

// Lays children out in cells of one size: row by row (or column by column) from a start corner,
// as many per row as fit unless a column or row count is fixed; the block is placed by the child
// alignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner value);
    Axis startAxis() const { return m_startAxis; }
    void SetStartAxis(Axis value);
    glm::vec2 cellSize() const { return m_cellSize; }
    void SetCellSize(glm::vec2 value);
    glm::vec2 spacing() const { return m_spacing; }
    void SetSpacing(glm::vec2 value);
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint value);
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    bool ControlsChildSize(int) const override { return true; }

private:
    void SetCellsAlongAxis(int axis);

    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    glm::vec2 m_cellSize{100.0f, 100.0f};
    glm::vec2 m_spacing{0.0f};
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace Platform
