/*
 * Builds a maze whose road runs through true subtractions while the other cells show false ones.
 * The public SetupAsync turns the row's rule into a filter and calls NumberSubtractMazeWorks,
 * which checks the tables, filters the formulas and calls back into this controller's template
 * overload. That ends in SetupFormulasAsync, where the grid is chosen, the cells are filled and
 * the frame takes over.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMazeCore1/NumberSubtractMazeCore1Controller.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColumnRow.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/Common/NumberSubtractMazeWorks.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberSubtractMazeCore1Controller, NumberSubtractMazeCore1Controller);
PLATFORM_REGISTER_COMPONENT(NumberSubtractMazeCore1::MazeCell, NumberSubtractMazeCore1MazeCell);

void NumberSubtractMazeCore1::MazeCell::Setup(const std::vector<int>& numbers, int resultNumber) {
    SetFormulaText(NumberAdditionMazeSteps::SubtractionFormulaText(numbers, resultNumber));
}

Platform::Task<> NumberSubtractMazeCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Works = NumberSubtractMazeWorks;
    const WorkRow& row = setupData.Row();
    const std::string& rule = row.String("rule");
    // Only this rule reads the row's formula kind; the two below are fixed to two-number formulas.
    if (rule == "first_of_pattern_ids") {
        if (row.Is("formula", "three_numbers"))
            co_await Works::SetupAsync<WorkNumberSubtractThree1PatternMaster>(*this, setupData, Works::FirstOfPatternIds{});
        else
            co_await Works::SetupAsync<WorkNumberSubtract1PatternMaster>(*this, setupData, Works::FirstOfPatternIds{});
    } else if (rule == "first_and_result") {
        co_await Works::SetupAsync<WorkNumberSubtract1PatternMaster>(*this, setupData, Works::FirstAndResult{});
    } else if (rule == "first_second_result") {
        co_await Works::SetupAsync<WorkNumberSubtract1PatternMaster>(*this, setupData, Works::FirstSecondResult{});
    } else {
        throw Platform::InvalidOperationException("subtraction maze " + row.Id() + ": unknown rule " + rule);
    }
}

// For 5 - 2 = 3 it picks 2 or 4 at random; for 5 - 1 = 4 only 3 is left, as 5 is not below the
// first number; for 2 - 1 = 1 neither 0 nor 2 qualifies and the fallback gives 0.
int NumberSubtractMazeCore1Controller::WrongResult(int resultNumber, int firstNumber) {
    std::vector<int> candidates;
    for (int near : {resultNumber - 1, resultNumber + 1})
        if (near >= 1 && near < firstNumber) candidates.push_back(near);
    if (!candidates.empty()) return Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates);
    // 0 would be the true result of 1 - 1 or 0 - 0.
    return resultNumber == 0 ? 1 : 0;
}

// The formula list is taken by value because the template overload passes a temporary and returns
// the task without awaiting it; a reference would dangle once the coroutine suspends.
Platform::Task<> NumberSubtractMazeCore1Controller::SetupFormulasAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow,
                                                                      std::vector<const IWorkNumberFormulaMaster*> allFormulaMasters) {
    // Kept to the end of the coroutine, as grid is a reference obtained from this table and is
    // still used in the last await.
    const auto gridTable = WorkGridMaze1PatternMasterTableObject::Load(m_gridPatternMasterTable);
    const WorkGridMaze1PatternMaster& grid = NumberAdditionMazeSteps::ChooseGrid(*gridTable, hasColumnRow);
    const std::vector<const IWorkNumberFormulaMaster*> formulas = NumberAdditionMazeSteps::CellFormulas(grid, allFormulaMasters, setupData.TaskId());
    std::vector<NumberSubtractMazeCore1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), hasColumnRow, grid, *m_coreController);
    // Cells, formulas and grid values share one index, so the formulas and the grid must each hold
    // at least as many entries as there are cells.
    for (size_t i = 0; i < cells.size(); ++i) {
        const IWorkNumberFormulaMaster& formula = *formulas[i];
        const std::vector<int> numbers = formula.NumbersWithoutResult();
        // A positive grid value marks a road cell.
        const bool onRoad = grid.Grid()[i] > 0;
        // The first number caps the wrong result for three numbers too: 9 - 3 - 2 = 4 may show 3
        // or 5.
        cells[i]->Setup(numbers, onRoad ? formula.ResultNumber() : WrongResult(formula.ResultNumber(), numbers.front()));
    }
    // Named before the await: GCC 12 may destroy temporaries made inside a co_await twice.
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> mazeCells = NumberAdditionMazeSteps::AsMazeCells(cells);
    co_await GridMazeWorkFrame::PlayInAsync(setupData, *m_coreController, grid, std::move(mazeCells), title.text, title.voices, std::nullopt);
}

}  // namespace MyProject
