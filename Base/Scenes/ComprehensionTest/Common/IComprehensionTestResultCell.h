#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Node;
}

namespace MyProject {

class WorkRow;

// The cell of one answered question on the result screen. A family's cell shows the result its question
// made; tapped, it opens the family's result dialog under resultDialogParent.
class IComprehensionTestResultCell {
public:
    virtual ~IComprehensionTestResultCell() = default;
    virtual Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) = 0;

    // The row of the cell's level, the one the level host hands its questions; the result screen sets it
    // before SetupAsync (null for a level that is no row). The shipped rows are loaded once and live as long
    // as the app, longer than any result, cell or dialog, so a cell and its dialog may keep the reference.
    void SetLevelRow(const WorkRow* row) { m_levelRow = row; }
    // Throws InvalidOperationException when the cell was handed no row.
    const WorkRow& LevelRow() const;

private:
    const WorkRow* m_levelRow = nullptr;
};

}  // namespace MyProject
