/*
 * Builds a maze around one target total: road cells show additions that make it, the others
 * additions that miss it by one. SetupFormulasAsync draws the total, splits the formulas into
 * rights and wrongs, and checks that both lists can serve the chosen grid. It then clones the
 * cells, fills them from the two lists and puts the total in the title. The grid maze core
 * receives the finished cells last, along with a scale for one grid size.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionResultMaze/NumberAdditionResultMazeCore/NumberAdditionResultMazeCore1/NumberAdditionResultMazeCore1Controller.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColumnRow.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeSteps.h"

namespace MyProject::NumberAdditionResultMazeCore::NumberAdditionResultMazeCore1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionResultMazeCore1Controller, NumberAdditionResultMazeCore1Controller);

Platform::Task<> NumberAdditionResultMazeCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The true lets formulas of other totals through; without them the wrong cells would have
    // nothing to show.
    co_await NumberAdditionMazeWorks::SetupByPatternTotalsOfRowAsync(*this, setupData, true);
}
PLATFORM_REGISTER_COMPONENT(MazeCell, NumberAdditionResultMazeCore1MazeCell);

namespace {

using Formulas = std::vector<const IWorkNumberFormulaMaster*>;

// Keeps the order of the rows and adds a row once even when low equals high, so passing the same
// total twice selects exactly that total.
Formulas WithResult(const Formulas& all, int low, int high) {
    Formulas out;
    for (const IWorkNumberFormulaMaster* formula : all)
        if (formula->ResultNumber() == low || formula->ResultNumber() == high) out.push_back(formula);
    return out;
}
}  // namespace

void MazeCell::Setup(const std::vector<int>& numbers) { SetFormulaText(NumberAdditionMazeSteps::AddendsText(numbers)); }

// Both sides must match: 3 columns by 2 rows gets the override, while 2 columns by 3 rows gets no
// value.
std::optional<float> NumberAdditionResultMazeCore1Controller::ScaleFor(const IHasColumnRow& grid) const {
    if (grid.Column() == kOverrideColumn && grid.Row() == kOverrideRow) return m_overrideScale;
    return std::nullopt;
}

Platform::Task<> NumberAdditionResultMazeCore1Controller::SetupFormulasAsync(const WorkMixPatternSetupData& setupData, const IHasColumnRow& hasColumnRow,
                                                                             std::vector<int> resultNumbers, Formulas allFormulaMasters) {
    if (resultNumbers.empty()) throw Platform::InvalidOperationException("task " + std::to_string(setupData.TaskId()) + ": no total to ask");
    // Drawn once, before the split, because the cells and the title must all refer to the same
    // total.
    const int total = UsedValuesStatic::Get(resultNumbers);
    const Formulas rights = WithResult(allFormulaMasters, total, total);
    // For a total of 8 these are the formulas of 7 and 9. Either neighbour alone is enough, so a
    // total at the edge of the table still works.
    const Formulas wrongs = WithResult(allFormulaMasters, total - 1, total + 1);

    const auto gridTable = WorkGridMaze1PatternMasterTableObject::Load(m_gridPatternMasterTable);
    const WorkGridMaze1PatternMaster& grid = NumberAdditionMazeSteps::ChooseGrid(*gridTable, hasColumnRow);
    // The pickers have nothing to draw from an empty list; say which total lacks its formulas.
    if (rights.empty() || (wrongs.empty() && grid.CellCount() > grid.MaxNumber())) {
        // Thrown before any cell is cloned, so a failed setup leaves no cells behind. A 3 x 2 grid
        // with its road numbered 1 to 6 fills all its cells and passes without wrongs; a road of 1
        // to 4 leaves two cells that need them.
        throw Platform::InvalidOperationException("task " + std::to_string(setupData.TaskId()) + ": total " + std::to_string(total) + " has " +
                                                  std::to_string(rights.size()) + " formulas and " + std::to_string(wrongs.size()) + " a step away");
    }
    const std::vector<MazeCell*> cells = NumberAdditionMazeSteps::CloneCells(m_mazeCellSource.Get(), hasColumnRow, grid, *m_coreController);
    for (size_t i = 0; i < cells.size(); ++i) {
        // The check above guarantees that the list picked here is not empty.
        const IWorkNumberFormulaMaster* formula = UsedPatternMasters::Get(grid.Grid()[i] > 0 ? rights : wrongs);
        cells[i]->Setup(formula->NumbersWithoutResult());
    }
    // The total goes into the title as text and as a voice file name, since the cells show no
    // result and the learner has to be told the target.
    setupData.SetRowTitle({{"total", std::to_string(total), VoiceNumberUtils::GetVoiceFileName(total)}});
    // The scale follows the size of the chosen layout.
    co_await m_coreController->SetupAsync(setupData, grid, NumberAdditionMazeSteps::AsMazeCells(cells), ScaleFor(grid));
}

}  // namespace MyProject::NumberAdditionResultMazeCore::NumberAdditionResultMazeCore1
