/*
 * Finds the folder grid's active cells and hands out the scale-in that one of them has prepared,
 * leaving it to the caller to play.
 */
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/GridCells.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonCell.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

Platform::Tween WorkFileButtonGridView::ScaleInTween() const {
    // Cells come in child order, so the earliest active tween wins.
    for (WorkFileButtonCell* cell : Cells())
        if (cell->ScaleInTween().IsActive()) return cell->ScaleInTween();
    return {};
}

std::vector<WorkFileButtonCell*> WorkFileButtonGridView::Cells() const { return GridCells::ActiveOf<WorkFileButtonCell>(GetNode()); }

PLATFORM_REGISTER_COMPONENT(WorkFileButtonGridView, WorkFileButtonGridView);

}  // namespace MyProject
