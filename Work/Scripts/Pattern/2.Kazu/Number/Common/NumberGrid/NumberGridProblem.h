#pragma once
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridTable.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

// What a grid screen gets of one task, whichever family's tables it was drawn from, and the limits a
// screen needs of every task row: a row outside them would lay out a table without its numbers or
// buttons without numbers, so the table is refused when it is read, naming the row.
namespace MyProject::NumberGrid {

struct Shape {
    int column = 0;
    int row = 0;
    int answerCount = 0;
    int choiceCount = 0;
};

enum class Screen {
    Tap,         // the missing number among buttons: one asked cell, 2 or 3 buttons
    WrongCell,   // the wrong cell is tapped: no buttons
    Drag,        // the hidden cells are filled with cards: 1 to Row x Column cells, at most 2 wrong cards
    Handwriting  // the missing number is written: no buttons
};

struct TaskShape {
    int taskId = 0;
    Shape shape;
    bool hasValues = false;  // the row lists values to draw its problems from
};
// Every row: a table of 1 or 2 columns and rows (two problems make it) and values to draw from; then
// the screen's own limits. InvalidOperationException naming `what` and the first row outside them.
void CheckShapes(const std::vector<TaskShape>& rows, Screen screen, const std::string& what);

struct GridProblem {
    int taskId = 0;
    Shape shape;
    GridTable::Table table;
    // The values a screen may ask (empty: any cell's), and whether the asked value is drawn without
    // repeats within the work scene.
    std::vector<int> askable;
    bool isNoRepeat = false;
    // The cell a screen that asks one cell asks (ChooseAskedIndex, drawn by Pick); -1 on the drag screen.
    int askedIndex = -1;
};

// The cell a screen asks: a value among the cells (those in askable only), each cell's value counted
// once per cell, then a cell of that value uniformly. InvalidOperationException when no cell holds an
// askable value.
int ChooseAskedIndex(const GridProblem& problem);
// The asked cell Pick drew with the problem, or one chosen now for a problem made another way.
int AskedIndexOf(const GridProblem& problem);

// A family's draw of one task from its row's tables, by the row's "sign".
using Picker = GridProblem (*)(const WorkMixPatternSetupData& setupData, Screen screen);
bool RegisterPicker(GridTable::Sign sign, Picker picker);
// The task drawn by the picker of the row's sign, with its asked cell on a screen that asks one, drawn
// again while it shows a table (and asked cell) this work scene showed; InvalidOperationException when
// no picker is registered.
GridProblem Pick(const WorkMixPatternSetupData& setupData, Screen screen);
// The row's character for the sign ("sign_text").
const std::string& SignTextOf(const WorkMixPatternSetupData& setupData);

}  // namespace MyProject::NumberGrid
