#pragma once
#include <map>
#include <utility>
#include <vector>
#include "Work/Scripts/Common/Common/Utils/IndexPoint.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/SquareType.h"

// The heap as a cell array: column x row entries indexed x + y * column, y from the top; 0 an empty
// cell, otherwise the number of the block covering it (1, 2, 3, ... in the order of their anchors,
// row by row from the top left).
namespace MyProject::DieCutting::DieCutting2::DieCutting2Utils {

using Cells = std::vector<int>;
// Block number -> rows it fell.
using Drops = std::map<int, int>;

// The cell array of a stage's shapes, as they stand: a block over a gap stays there until the first
// removal. A value that is no shape: ArgumentOutOfRangeException; a block past the grid:
// IndexOutOfRangeException.
Cells Create(int column, int row, const std::vector<SquareType>& squareCells, IndexPoint indexPoint);

// Removes block clickedNumber and lets the others fall in one pass from the second row from the bottom
// up, each block visited once as the cells stand then: it falls by the shortest gap under its
// columns. A block resting on one visited after it keeps its place even when that one then falls.
std::pair<Cells, Drops> Erase(const Cells& cells, int clickedNumber, int column, int row, IndexPoint indexPoint);

// A target: eraseCount different blocks chosen at random, removed one after another with their falls.
Cells CreateCorrectCells(int eraseCount, Cells cells, int column, int row, IndexPoint indexPoint);

// Whether the heap fills exactly the target's filled cells (which block fills one does not matter).
bool IsMatch(const Cells& cells, const Cells& correctCells);

}  // namespace MyProject::DieCutting::DieCutting2::DieCutting2Utils
