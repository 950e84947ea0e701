#pragma once
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileCells.h"

namespace MyProject::TileCellsTest {

// Every cell of the box from (0, 0) to (w - 1, h - 1).
inline TileCells::CellSet Box(int w, int h) {
    TileCells::CellSet out;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) out.insert({x, y, 0});
    return out;
}

}  // namespace MyProject::TileCellsTest
