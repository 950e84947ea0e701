#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/SquareType.h"

namespace MyProject::DieCutting::DieCutting2 {

// A heap of blocks as its stage file keeps it: a the columns, b the rows, c one shape a cell, row by row
// from the top left. A shape sits at its block's anchor; the other cells the block covers hold NONE.
struct JsonStage {
    int a = 0;
    int b = 0;
    std::vector<SquareType> c;

    JsonStage() = default;
    JsonStage(int column, int row, std::vector<SquareType> cells) : a(column), b(row), c(std::move(cells)) {}

    int Column() const { return a; }
    int Row() const { return b; }
    const std::vector<SquareType>& Cells() const { return c; }

    // Reads a stage file and refuses, naming sourceName, one no heap can be built from: not an object,
    // sizes that are not whole numbers above 0, a cell count other than a x b, a value that is no shape,
    // a block reaching past the edge or onto a cell another block covers, or no block at all.
    // FormatException for the form, InvalidDataException for the heap.
    static JsonStage FromJson(std::string_view json, std::string_view sourceName);
};

}  // namespace MyProject::DieCutting::DieCutting2
