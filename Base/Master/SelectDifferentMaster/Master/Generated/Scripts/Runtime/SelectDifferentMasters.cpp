/*
 * Collects two stored values of a row into one list, b first.
 */
#include "Base/Master/SelectDifferentMaster/Master/Generated/Scripts/Runtime/SelectDifferentMasters.h"

namespace MyProject {

void WorkSelectDifferentColor1PatternMaster::Import() { a1 = {b, c}; }
void WorkSelectDifferentShape1PatternMaster::Import() { a1 = {b, c}; }

}  // namespace MyProject
