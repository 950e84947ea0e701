/*
 * Gives the main work grid its entrance effects and its jump to a given work. The cells are
 * collected afresh on each call, and both effects are handed to GridEntrance with the cell type to
 * look for.
 */
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonGridView.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderDatas.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonCell.h"
#include "Base/Scripts/UI/GridEntrance/GridEntrance.h"
#include "Base/Scripts/UI/WorkGridView/GridCells.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFileOrFolderButtonGridView, WorkFileOrFolderButtonGridView);

std::vector<WorkFileOrFolderButtonCell*> WorkFileOrFolderButtonGridView::Cells() const { return GridCells::ActiveOf<WorkFileOrFolderButtonCell>(GetNode()); }

void WorkFileOrFolderButtonGridView::JumpToIndex(const std::vector<const WorkFileOrFolderData*>& entries, const WorkId& workId) {
    // The position is looked up in the entries passed in, so they must be the list the grid shows,
    // empty places included, or the jump lands on another row.
    SafeJumpTo(WorkFileOrFolderDataExtensionMethods::FindIndexByWorkId(entries, workId));
}

void WorkFileOrFolderButtonGridView::PlayFadeIn() { GridEntrance::PlayFadeIn<WorkFileOrFolderButtonCell>(this, m_tweenFadeInPlayerSetting.Interval()); }

void WorkFileOrFolderButtonGridView::PlayScaleIn() { GridEntrance::PlayScaleIn<WorkFileOrFolderButtonCell>(this); }

}  // namespace MyProject
