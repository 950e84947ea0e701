#pragma once
#include <vector>

namespace MyProject {
class WorkNumberSubtractGrid1Master;
}

// What the grid screens read of a grid task row, and the limits a screen needs of every row of its
// table: a row outside them would lay out a table without its numbers or buttons without numbers, so
// the table is refused when it is read, naming the row.
namespace MyProject::NumberSubtractGrid::GridRows {

struct Shape {
    int column = 0;
    int row = 0;
    int answerCount = 0;
    int choiceCount = 0;
};
Shape ShapeOf(const WorkNumberSubtractGrid1Master& master);

enum class Screen {
    Tap,         // the missing number among buttons: one asked cell, 2 or 3 buttons
    WrongCell,   // the wrong cell is tapped: no buttons
    Drag,        // the hidden cells are filled with cards: 1 to Row x Column cells, at most 2 wrong cards
    Handwriting  // the missing number is written: no buttons
};
// Every row: a table of 1 or 2 columns and rows (two patterns make it) and left numbers to draw from;
// then the screen's own limits. InvalidOperationException naming the first row outside them.
void Check(const std::vector<WorkNumberSubtractGrid1Master>& rows, Screen screen);

}  // namespace MyProject::NumberSubtractGrid::GridRows
