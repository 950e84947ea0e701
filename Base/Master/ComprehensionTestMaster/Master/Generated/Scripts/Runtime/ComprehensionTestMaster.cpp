/*
 * Derives a level's resource paths, task numbers and display names on import. The name a10 must be
 * settled before a6, which is its one-line form.
 */
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void ComprehensionTestMaster::Import() {
    a1 = "ComprehensionTest/Controller/" + g;
    a3.clear();
    // A count of 3 gives 1, 2, 3; zero or less gives an empty list.
    for (int n = 1; n <= d; ++n) a3.push_back(n);
    a4 = "ComprehensionTest/ResultCell/" + h;
    if (MasterText::IsNotBlank(b)) {
        a10 = b;
    } else {
        // An empty id has no level digit: the word alone.
        const std::vector<std::string> characters = MasterText::Characters(a);
        // Only the last character of the id is read, so an id ending in 2 gives "レベル 2".
        a10 = "レベル " + (characters.empty() ? std::string() : characters.back());
    }
    a6 = MasterText::ReplaceAll(a10, "\n", "  ");
}

void ComprehensionTestMasterTable::ResetForTests() { ComprehensionTestMasterTableCore().ResetForTests(); }

}  // namespace MyProject
