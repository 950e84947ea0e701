/*
 * Derives a row's sprite path and a one-line text, and answers whether a branch is listed.
 */
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkPassTime1Masters.h"
#include <algorithm>
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void WorkPassTime1PatternMaster::Import() {
    a1 = "Sprites/pass_time/" + e + ".png";
    // A line break becomes two spaces: "A\nB" reads "A  B".
    b1 = MasterText::ReplaceAll(f, "\n", "  ");
}

bool WorkPassTime1PatternMaster::HasBranch(int branch) const { return std::find(d.begin(), d.end(), branch) != d.end(); }

}  // namespace MyProject
