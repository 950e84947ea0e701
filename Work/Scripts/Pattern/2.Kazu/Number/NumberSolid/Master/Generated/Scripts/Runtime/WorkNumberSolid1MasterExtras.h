/*
 * Each Import derives a1 from the row's other members, so it must run after they are filled.
 */
#pragma once
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Master/Generated/Scripts/Runtime/WorkNumberSolid1Master.h"

namespace MyProject {

inline void WorkNumberSolid1TemplatePatternMaster::Import() { a1 = std::string(TEMPLATE_FOLDER) + a; }

inline void WorkNumberSolid1RotatePatternMaster::Import() { a1 = glm::ivec2(b, c); }

}  // namespace MyProject
