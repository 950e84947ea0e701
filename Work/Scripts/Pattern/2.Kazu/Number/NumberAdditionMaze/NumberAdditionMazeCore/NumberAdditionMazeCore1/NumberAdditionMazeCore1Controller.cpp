/*
 * Builds an addition maze in which road cells show a formula with its true result and the other
 * cells show a false one. The row's rule picks a helper from NumberAdditionMazeWorks, which is
 * given this controller to set up. SetupFormulasAsync then chooses the grid, matches formulas to
 * cells by index, clones the cells and writes their texts. Only after that does the grid maze core
 * take over, with the finished cells.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionMazeCore/NumberAdditionMazeCore1/NumberAdditionMazeCore1Controller.h"
#include <algorithm>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColumnRow.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeSteps.h"

namespace MyProject::NumberAdditionMazeCore::NumberAdditionMazeCore1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionMazeCore1Controller, NumberAdditionMazeCore1Controller);

Platform::Task<> NumberAdditionMazeCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A row that fails this test goes to the pattern totals, whatever its rule says. The result
    // maze core passes true to the same helper, where all formula rows take part.
    if (setupData.Row().Is("rule", "first_and_totals")) co_await NumberAdditionMazeWorks::SetupByFirstAndTotalsAsync(*this, setupData);
    else co_await NumberAdditionMazeWorks::SetupByPatternTotalsOfRowAsync(*this, setupData, false);
}
// The second name carries the core's name because the result maze core registers a MazeCell class
// of its own.
PLATFORM_REGISTER_COMPONENT(MazeCell, NumberAdditionMazeCore1MazeCell);

namespace {
}  // namespace

// Shows resultNumber as given, without checking it against the addends; off-road cells depend on
// this, for example to show 3 and 4 with the result 8.
void MazeCell::Setup(const std::vector<int>& numbers, int resultNumber) {
    SetFormulaText(NumberAdditionMazeSteps::FormulaText(numbers, resultNumber));
}

int NumberAdditionMazeCore1Controller::WrongResult(int resultNumber, std::span<const int> resultNumbers) {
    std::vector<int> candidates;
    // With resultNumbers {5, 6, 8}, a formula of 6 can only show 5, since 7 is not listed. A
    // formula of 8 finds neither 7 nor 9 and falls through to 0. Duplicates in resultNumbers do
    // not change the odds, as a neighbour is added at most once.
    for (int near : {resultNumber - 1, resultNumber + 1})
        if (std::find(resultNumbers.begin(), resultNumbers.end(), near) != resultNumbers.end()) candidates.push_back(near);
    if (candidates.empty()) return resultNumber == 0 ? 1 : 0;
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates);
}

// The vectors are taken by value so that they live in the coroutine frame; the public template
// builds them as temporaries that are gone once it returns. The formula pointers are not owned, so
// their rows must outlive the setup.
Platform::Task<> NumberAdditionMazeCore1Controller::SetupFormulasAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow,
                                                                       std::vector<int> resultNumbers,
                                                                       std::vector<const IWorkNumberFormulaMaster*> allFormulaMasters) {
    // This local keeps its hold on the table until the core's setup ends, as grid is still in use
    // across the co_await.
    const auto gridTable = WorkGridMaze1PatternMasterTableObject::Load(m_gridPatternMasterTable);
    const WorkGridMaze1PatternMaster& grid = NumberAdditionMazeSteps::ChooseGrid(*gridTable, hasColumnRow);
    const std::vector<const IWorkNumberFormulaMaster*> formulas = NumberAdditionMazeSteps::CellFormulas(grid, allFormulaMasters, setupData.TaskId());
    const std::vector<MazeCell*> cells = NumberAdditionMazeSteps::CloneCells(m_mazeCellSource.Get(), hasColumnRow, grid, *m_coreController);

    for (size_t i = 0; i < cells.size(); ++i) {
        const IWorkNumberFormulaMaster& formula = *formulas[i];
        // Cells, formulas and grid numbers share one index. A number above 0 marks the road; 0 or
        // less gets a wrong result.
        const bool onRoad = grid.Grid()[i] > 0;
        cells[i]->Setup(formula.NumbersWithoutResult(), onRoad ? formula.ResultNumber() : WrongResult(formula.ResultNumber(), resultNumbers));
    }
    // No values are passed for the title here, unlike the result maze, which supplies its total.
    setupData.SetRowTitle({});
    co_await m_coreController->SetupAsync(setupData, grid, NumberAdditionMazeSteps::AsMazeCells(cells));
}

}  // namespace MyProject::NumberAdditionMazeCore::NumberAdditionMazeCore1
