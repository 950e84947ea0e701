/*
 * Turns a row into a grid maze of subtractions. Control makes a loop: the public SetupAsync picks
 * a rule for the formulas, the Works functions draw the target and gather the right and wrong
 * pools, and these come back through the template SetupAsync to SetupFormulasAsync. That last step
 * builds the cells and hands them to the grid maze core.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractResultMazeCore1/NumberSubtractResultMazeCore1Controller.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColumnRow.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractResultMazeWorks.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberSubtractResultMazeCore1Controller, NumberSubtractResultMazeCore1Controller);
PLATFORM_REGISTER_COMPONENT(NumberSubtractResultMazeCore1::MazeCell, NumberSubtractResultMazeCore1MazeCell);

// Expects the numbers without the result; a result among them would end up in the cell's text.
void NumberSubtractResultMazeCore1::MazeCell::Setup(const std::vector<int>& numbers) { SetFormulaText(NumberAdditionMazeSteps::SubtractionText(numbers)); }

Platform::Task<> NumberSubtractResultMazeCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Works = NumberSubtractResultMazeWorks;
    // Only "three_numbers" is tested for, so any other value of "formula" takes the two-number
    // branch.
    if (setupData.Row().Is("formula", "three_numbers"))
        co_await Works::SetupAsync<Works::TakesSecondAndThird>(*this, setupData);
    else
        co_await Works::SetupAsync<Works::TakesSecond>(*this, setupData);
}

Platform::Task<> NumberSubtractResultMazeCore1Controller::SetupFormulasAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow,
                                                                            int correctResultNumber, std::vector<const IWorkNumberFormulaMaster*> corrects,
                                                                            std::vector<const IWorkNumberFormulaMaster*> incorrects) {
    const auto gridTable = WorkGridMaze1PatternMasterTableObject::Load(m_gridPatternMasterTable);
    const WorkGridMaze1PatternMaster& grid = NumberAdditionMazeSteps::ChooseGrid(*gridTable, hasColumnRow);
    // Road cells draw from the right pool, so that one may never be empty. The wrong pool may be,
    // if the road fills the grid: with 16 cells and a highest number of 16 nothing is drawn from
    // it, but with a highest number of 7 nine cells would need it.
    if (corrects.empty() || (incorrects.empty() && grid.CellCount() > grid.MaxNumber())) {
        throw Platform::InvalidOperationException("task " + std::to_string(setupData.TaskId()) + ": target " + std::to_string(correctResultNumber) + " has " +
                                                  std::to_string(corrects.size()) + " subtractions and " + std::to_string(incorrects.size()) +
                                                  " a step away");
    }
    std::vector<NumberSubtractResultMazeCore1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), hasColumnRow, grid, *m_coreController);
    // Cell i belongs to grid entry i, so the clones must stay in grid order. A positive entry is
    // on the road and draws a right subtraction; zero or less draws a wrong one.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(UsedPatternMasters::Get(grid.Grid()[i] > 0 ? corrects : incorrects)->NumbersWithoutResult());
    std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> mazeCells = NumberAdditionMazeSteps::AsMazeCells(cells);
    // Has to come before the core's setup, which takes the cell list by move and leaves nothing
    // here to animate.
    TweenSequenceInExtensionMethods::TweenSequenceIn(mazeCells);
    // The target goes in twice, as digits for the text and as a voice file name for reading the
    // title aloud.
    setupData.SetRowTitle({{"target", std::to_string(correctResultNumber), VoiceNumberUtils::GetVoiceFileName(correctResultNumber)}});
    const std::optional<float> scale = GridMazeWorkFrame::SingleScale(grid, m_overrideScale);
    co_await m_coreController->SetupAsync(setupData, grid, std::move(mazeCells), scale);
}

}  // namespace MyProject
