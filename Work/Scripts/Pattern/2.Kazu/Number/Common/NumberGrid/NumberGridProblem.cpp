/*
 * Turns a work row into one grid task for a screen, and refuses task rows that the screen could
 * not lay out. Pick looks up the picker registered for the row's sign, draws a problem through it,
 * and adds an asked cell on every screen except the drag one. The pickers sit in one map shared by
 * all callers, so RegisterPicker must have run for a sign before Pick meets it. CheckShapes works
 * apart from the drawing and only tests the shapes it is handed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"
#include <algorithm>
#include <map>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberGrid {

namespace {
// Wrong numbers every asked value has beside it within the bounds the grid works pass.
constexpr int kSureWrongNumbers = 2;

// Returns the first broken limit as text, or null when the row fits. The table size and the values
// are tested before the screen's own limits, so a row with several faults reports only one.
const char* Fault(const TaskShape& task, Screen screen) {
    const Shape& s = task.shape;
    if (s.column < 1 || s.column > 2 || s.row < 1 || s.row > 2) return "the table needs 1 or 2 columns and rows";
    if (!task.hasValues) return "no values to draw from";
    switch (screen) {
        case Screen::Tap:
            // With one asked cell, 3 buttons leave 3 - 1 = 2 wrong numbers and pass; 4 would need
            // 3 and are refused.
            if (s.answerCount != 1 || s.choiceCount < 2 || s.choiceCount - s.answerCount > kSureWrongNumbers)
                return "one asked cell and 2 or 3 buttons fill every button";
            break;
        case Screen::Drag:
            if (s.answerCount < 1 || s.answerCount > s.column * s.row) return "the hidden cells must be within the table";
            // Each hidden cell needs a card of its own, so 3 hidden cells accept 3 to 5 cards.
            if (s.choiceCount < s.answerCount || s.choiceCount - s.answerCount > kSureWrongNumbers)
                return "a card for every hidden cell and at most 2 wrong ones fill every card";
            break;
        case Screen::WrongCell:
        case Screen::Handwriting:
            break;
    }
    return nullptr;
}

// The map is built on the first call, so a picker may register during static initialisation,
// whatever order the source files are initialised in.
std::map<GridTable::Sign, Picker>& Pickers() {
    static std::map<GridTable::Sign, Picker> pickers;
    return pickers;
}
}  // namespace

void CheckShapes(const std::vector<TaskShape>& rows, Screen screen, const std::string& what) {
    for (const TaskShape& row : rows)
        if (const char* fault = Fault(row, screen))
            throw Platform::InvalidOperationException(what + " task row " + std::to_string(row.taskId) + " (AnswerCount " +
                                                      std::to_string(row.shape.answerCount) + ", ChoiceCount " + std::to_string(row.shape.choiceCount) +
                                                      ", " + std::to_string(row.shape.column) + " x " + std::to_string(row.shape.row) + "): " + fault);
}

// Works in two steps, value first and then cell. Cells 5, 6, 6, 7 with nothing in askable give
// four candidates, 6 among them twice; if 6 is drawn, index 1 or 2 is then picked.
int ChooseAskedIndex(const GridProblem& problem) {
    const std::vector<int>& cells = problem.table.answerNumbers;
    std::vector<int> values;
    for (int value : cells)
        if (problem.askable.empty() || std::find(problem.askable.begin(), problem.askable.end(), value) != problem.askable.end()) values.push_back(value);
    if (values.empty()) throw Platform::InvalidOperationException("number grid task " + std::to_string(problem.taskId) + ": no cell holds a value it may ask");
    const int value = problem.isNoRepeat ? UsedValuesStatic::Get(values) : Sorvel::EnumerableExtensionMethods::ElementAtRandom(values);
    std::vector<int> indexes;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == value) indexes.push_back(static_cast<int>(i));
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(indexes);
}

// A cell chosen here is not stored in the problem, so a second call may give another one; a caller
// keeps the result.
int AskedIndexOf(const GridProblem& problem) { return problem.askedIndex >= 0 ? problem.askedIndex : ChooseAskedIndex(problem); }

// A later picker for the same sign replaces the earlier one. The constant result lets a
// registration serve as a variable's initialiser.
bool RegisterPicker(GridTable::Sign sign, Picker picker) {
    Pickers()[sign] = picker;
    return true;
}

GridProblem Pick(const WorkMixPatternSetupData& setupData, Screen screen) {
    const GridTable::Sign sign = GridTable::SignNamed(setupData.Row().String("sign"));
    const auto found = Pickers().find(sign);
    if (found == Pickers().end())
        throw Platform::InvalidOperationException("number grid row " + setupData.Row().Id() + ": no picker draws its sign");
    // The asked cell is chosen inside the draw, so a repeated draw brings a new cell along with
    // its new table.
    const auto draw = [&] {
        GridProblem problem = found->second(setupData, screen);
        if (screen != Screen::Drag) problem.askedIndex = ChooseAskedIndex(problem);
        return problem;
    };
    // A row's few problems make the same table again; the mission shows each table once. Read as the
    // numbers it shows together (the asked cell left out), so a table that shows the same numbers at a
    // glance counts as shown.
    return AskedInScene::DrawNew(draw, [](const GridProblem& problem) {
        // Builds the key that tells tables apart. Plus with tops 3, 4 and left 2 has cells 5, 6;
        // asking index 0 leaves 2, 3, 4, 6 and gives "grid:1?,2,3,4,6". Sorting makes a table with
        // tops and lefts swapped count as the same one.
        const GridTable::Table& table = problem.table;
        std::vector<int> shown = table.horizontalNumbers;
        shown.insert(shown.end(), table.verticalNumbers.begin(), table.verticalNumbers.end());
        for (size_t i = 0; i < table.answerNumbers.size(); ++i)
            if (static_cast<int>(i) != problem.askedIndex) shown.push_back(table.answerNumbers[i]);
        std::sort(shown.begin(), shown.end());
        std::string question = "grid:" + std::to_string(static_cast<int>(table.sign)) + (problem.askedIndex >= 0 ? "?" : "");
        for (int n : shown) question += "," + std::to_string(n);
        return question;
    });
}

const std::string& SignTextOf(const WorkMixPatternSetupData& setupData) { return setupData.Row().String("sign_text"); }

}  // namespace MyProject::NumberGrid
