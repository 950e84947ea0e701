#pragma once
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Master/Generated/Scripts/Runtime/WorkJigsawPuzzle2Masters.h"

namespace MyProject {

// Worked out on every load.
inline void WorkJigsawPuzzle2PatternMaster::Import() { a1 = b + "/" + c + ".png"; }

}  // namespace MyProject
