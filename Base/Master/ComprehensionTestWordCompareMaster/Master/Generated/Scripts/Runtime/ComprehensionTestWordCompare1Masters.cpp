#include "Base/Master/ComprehensionTestWordCompareMaster/Master/Generated/Scripts/Runtime/ComprehensionTestWordCompare1Masters.h"

namespace MyProject {

// Entry i of the voices speaks entry i of the words.
void ComprehensionTestWordCompare1PatternMaster::Import() {
    a1 = {b, c};
    a2 = {f, e};
}

void ComprehensionTestWordCompare1SpriteMaster::Import() { a1 = {"Sprites/compare/" + c + ".png", "Sprites/compare/" + d + ".png"}; }

}  // namespace MyProject
