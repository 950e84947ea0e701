/*
 * Derives two character lists on import: a1 is c without b, and a2 is the distinct characters of
 * a1 with b at the end.
 */
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestKanjiFillMasters.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

void ComprehensionTestKanjiFill1PatternMaster::Import() {
    a1.clear();
    for (std::string& character : Sorvel::StringExtensionMethods::SplitByOneCharacter(c))
        if (character != b) a1.push_back(std::move(character));
    a2.clear();
    // With b "X" and c "AXBA", a1 is A, B, A and a2 becomes A, B, X.
    for (const std::string& character : a1)
        if (std::find(a2.begin(), a2.end(), character) == a2.end()) a2.push_back(character);
    // a1 never holds b, so b is still absent here and goes in last.
    if (std::find(a2.begin(), a2.end(), b) == a2.end()) a2.push_back(b);
}

}  // namespace MyProject
