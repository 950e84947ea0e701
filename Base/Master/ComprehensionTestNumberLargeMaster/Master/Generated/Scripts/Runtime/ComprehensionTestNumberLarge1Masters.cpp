/*
 * Expands b and a count c into consecutive numbers on import: 20 and 3 give 20, 21, 22.
 */
#include "Base/Master/ComprehensionTestNumberLargeMaster/Master/Generated/Scripts/Runtime/ComprehensionTestNumberLarge1Masters.h"

namespace MyProject {

void ComprehensionTestNumberLarge1PatternMaster::Import() {
    a1.clear();
    for (int i = 0; i < c; ++i) a1.push_back(b + i);
}

}  // namespace MyProject
