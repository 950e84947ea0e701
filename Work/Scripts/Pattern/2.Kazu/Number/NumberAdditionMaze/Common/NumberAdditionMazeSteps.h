#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class IHasColumnRow;
class WorkGridMaze1PatternMaster;
class WorkGridMaze1PatternMasterTableObject;

// The cell of both addition mazes: a formula text that turns red and hops when the cursor enters.
class NumberAdditionMazeCellBase : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    const Platform::TextMesh* FormulaText() const { return m_formulaText.Get(); }

protected:
    void SetFormulaText(const std::string& text) { m_formulaText->SetText(text); }
    void DoOnHit(Platform::Collider2D* other) override;

private:
    Platform::Ref<Platform::TextMesh> m_formulaText;
    PLATFORM_FIELDS_BASE(NumberAdditionMazeCellBase, GridMazeCellBase, m_formulaText)
};

// What both addition maze cores and their cells share: the grid, the cells, the formula text and the
// cells' reaction to the cursor.
namespace NumberAdditionMazeSteps {

// The addends joined by plus signs, without spaces.
std::string AddendsText(const std::vector<int>& numbers);
// The addends, the equals sign and the result shown.
std::string FormulaText(const std::vector<int>& numbers, int resultNumber);
// The numbers with minus signs between them.
std::string SubtractionText(const std::vector<int>& numbers);
// The subtraction, the equals sign and the result shown.
std::string SubtractionFormulaText(const std::vector<int>& numbers, int resultNumber);
// One formula per cell: the road's drawn from the pool in road order, each other cell one of the rest;
// no row shows twice. InvalidOperationException naming the task when the pool has fewer rows than cells.
std::vector<const IWorkNumberFormulaMaster*> CellFormulas(const WorkGridMaze1PatternMaster& grid, const std::vector<const IWorkNumberFormulaMaster*>& pool,
                                                          int taskId);
// The formula rows as the cores read them: their addends and result only.
template <class T>
    requires std::derived_from<T, IWorkNumberFormulaMaster>
std::vector<const IWorkNumberFormulaMaster*> AsFormulas(const std::vector<const T*>& rows) {
    return std::vector<const IWorkNumberFormulaMaster*>(rows.begin(), rows.end());
}

// A layout of the asked size that the run has not shown yet. InvalidOperationException when the
// table has none of that size.
const WorkGridMaze1PatternMaster& ChooseGrid(const WorkGridMaze1PatternMasterTableObject& table, const IHasColumnRow& hasColumnRow);

void PrepareSequenceIn(const std::vector<const Platform::Component*>& cells);

// The cells cloned for the grid, hidden until the host has played the task in.
template <class Cell>
std::vector<Cell*> CloneCells(Cell* source, const IHasColumnRow& hasColumnRow, const WorkGridMaze1PatternMaster& grid,
                              const GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core) {
    std::vector<Cell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(source, hasColumnRow, grid, core);
    PrepareSequenceIn(std::vector<const Platform::Component*>(cells.begin(), cells.end()));
    return cells;
}

template <class Cell>
std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> AsMazeCells(const std::vector<Cell*>& cells) {
    return std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end());
}

}  // namespace NumberAdditionMazeSteps

}  // namespace MyProject
