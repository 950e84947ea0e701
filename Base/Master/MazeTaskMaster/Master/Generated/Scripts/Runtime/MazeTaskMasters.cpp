#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"

#include <algorithm>

namespace MyProject {

// Only the row of the start and goal indices counts: the path enters at column 0 and leaves at the
// last column of those rows. A Column of 0 is not a layout.
void WorkGridMaze1PatternMaster::Import() {
    a1 = f.empty() ? 0 : *std::max_element(f.begin(), f.end());
    a2 = d / b;
    a3 = e / b;
    a4 = a2 * b;
    a5 = a3 * b + b - 1;
    a6 = b * c;
    a7 = 2 * b - 1;
    a8 = 2 * c - 1;
    a9 = a7 * a8;
    a10 = 2 * a2 * a7;
    a11 = 2 * b + 2 * a7 * a3 - 2;
}

}  // namespace MyProject
