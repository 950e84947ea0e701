/*
 * Builds a picture row's a1 from its b: "cat" becomes "Sprites/cat.png".
 */
#pragma once
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Master/Generated/Scripts/Runtime/WorkSameMove1Masters.h"

namespace MyProject {

inline void WorkSameMove1SpritePatternMaster::Import() { a1 = "Sprites/" + b + ".png"; }

}  // namespace MyProject
