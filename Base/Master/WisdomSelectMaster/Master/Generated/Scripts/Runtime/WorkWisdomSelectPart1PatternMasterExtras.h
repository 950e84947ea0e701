/*
 * Builds a picture path in a1 from c as folder and d as bare file name.
 */
#pragma once
#include "Base/Master/WisdomSelectMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectPart1PatternMaster.h"

namespace MyProject {

// Being inline lets several source files include this definition without a link error.
inline void WorkWisdomSelectPart1PatternMaster::Import() { a1 = "Sprites/" + c + "/" + d + ".png"; }

}  // namespace MyProject
