/*
 * Finds the work grid and the folder dialog by node path, and a cell in either by the id of its
 * data. Nothing is cached, so the helpers follow a reloaded scene, but the nodes must exist when
 * they are called, as the found node is used at once.
 */
#pragma once
#include <string>
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonCell.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonCell.h"
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonGridView.h"
#include "Base/Scripts/UI/WorkGridView/WorkFolderDialog.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Core/Node.h"

// The work grid and the folder dialog of the screens laid out like work select ("Canvas/Grid",
// "Canvas/WorkFolderDialog").
namespace MyProject::MenuTest::WorkGridTest {

inline WorkFileOrFolderButtonGridView* Grid() { return Platform::UITestInput::Find("Canvas/Grid")->GetComponent<WorkFileOrFolderButtonGridView>(); }
inline WorkFolderDialog* Dialog() { return Platform::UITestInput::Find("Canvas")->Find("WorkFolderDialog")->GetComponent<WorkFolderDialog>(); }
// The main grid's cell showing a work or folder id.
inline WorkFileOrFolderButtonCell* CellOf(const std::string& id) {
    for (auto* cell : Grid()->Cells()) {
        // A hidden cell counts as having no data, so an id it may still hold is not matched.
        const WorkFileOrFolderData* data = cell->IsVisible() ? cell->Data() : nullptr;
        if (data && (data->IsFolder() ? data->WorkFolderId() : data->WorkId().Value()) == id) return cell;
    }
    return nullptr;
}
inline WorkFileButtonCell* DialogCellOf(const std::string& workId) {
    // Goes by the data alone; visibility is not asked, unlike in CellOf.
    for (auto* cell : Dialog()->GridView()->Cells())
        if (cell->Data() && cell->Data()->WorkId().Value() == workId) return cell;
    return nullptr;
}

}  // namespace MyProject::MenuTest::WorkGridTest
