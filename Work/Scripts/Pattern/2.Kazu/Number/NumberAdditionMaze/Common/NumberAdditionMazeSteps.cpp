/*
 * Supplies the addition mazes with their cell texts, the spread of formulas over the grid, the
 * choice of layout and the cells' reaction to a hit. A formula pool is shuffled and split into
 * road and rest before the grid places both. The text helpers only format numbers and check no
 * arithmetic.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeSteps.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberAdditionMazeSteps {

namespace {
// The rich text tags shrink the sign to 75% and raise it by 0.5; they close after it, so the
// numbers keep their normal size.
constexpr const char* kPlus = "<size=75%><voffset=0.5>+</voffset></size>";
constexpr const char* kMinus = "<size=75%><voffset=0.5>-</voffset></size>";
constexpr const char* kEquals = "<size=75%><voffset=0.5>=</voffset></size>";

// The sign goes before every number but the first: 3, 4, 5 gives two signs, one number gives none,
// and an empty list gives an empty text.
std::string Joined(const std::vector<int>& numbers, const char* sign) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += sign;
        text += std::to_string(numbers[i]);
    }
    return text;
}
}  // namespace

std::string AddendsText(const std::vector<int>& numbers) { return Joined(numbers, kPlus); }

// The result is shown as passed in, not added up from the numbers.
std::string FormulaText(const std::vector<int>& numbers, int resultNumber) { return AddendsText(numbers) + kEquals + std::to_string(resultNumber); }

std::string SubtractionText(const std::vector<int>& numbers) { return Joined(numbers, kMinus); }

std::string SubtractionFormulaText(const std::vector<int>& numbers, int resultNumber) { return SubtractionText(numbers) + kEquals + std::to_string(resultNumber); }

std::vector<const IWorkNumberFormulaMaster*> CellFormulas(const WorkGridMaze1PatternMaster& grid, const std::vector<const IWorkNumberFormulaMaster*>& pool,
                                                          int taskId) {
    // Every cell takes a formula of its own; with fewer a cell would stand empty.
    if (static_cast<int>(pool.size()) < grid.CellCount()) {
        // For example "task 12: 8 formulas for a maze of 9 cells".
        throw Platform::InvalidOperationException("task " + std::to_string(taskId) + ": " + std::to_string(pool.size()) + " formulas for a maze of " +
                                                  std::to_string(grid.CellCount()) + " cells");
    }
    // Shuffling a copy leaves the caller's pool in its order and makes the cut below a random
    // draw.
    std::vector<const IWorkNumberFormulaMaster*> road = Sorvel::EnumerableExtensionMethods::ShuffleSafe(pool);
    // With 12 formulas, 9 cells and a MaxNumber of 5, the road keeps 5 and 7 are left for the
    // other 4 cells.
    road.resize(static_cast<size_t>(grid.MaxNumber()));
    std::vector<const IWorkNumberFormulaMaster*> others;
    // Rows are compared by address, so two separate rows with equal numbers count as different
    // formulas.
    for (const IWorkNumberFormulaMaster* formula : pool)
        if (std::find(road.begin(), road.end(), formula) == road.end()) others.push_back(formula);
    return WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<const IWorkNumberFormulaMaster*>(grid, road, others);
}

const WorkGridMaze1PatternMaster& ChooseGrid(const WorkGridMaze1PatternMasterTableObject& table, const IHasColumnRow& hasColumnRow) {
    return *UsedWorkGridMaze1PatternMaster::Get(table.GetPatternMasters(hasColumnRow));
}

void PrepareSequenceIn(const std::vector<const Platform::Component*>& cells) {
    // A grid without cells starts no tween.
    if (!cells.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(cells);
}

}  // namespace MyProject::NumberAdditionMazeSteps

namespace MyProject {

// A short sound, the text turns the answer red and hops; on and off the road alike.
void NumberAdditionMazeCellBase::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    SetColorComponentExtensionMethods::MarkAsRed2(m_formulaText.Get());
    // No hit is remembered here, so each call plays the sound and the hop again.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_formulaText.Get());
}

}  // namespace MyProject
