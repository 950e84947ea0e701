#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void ComprehensionTestFolderMaster::Import() {
    a1 = MasterText::IsNotBlank(d);
    a2 = "work_thumbnail/" + d;
    a3 = MasterText::ReplaceAll(b, "\n", "  ");
    // "040_common" lives in "common/"; a name of four characters or fewer gives an empty folder.
    const std::vector<std::string> characters = MasterText::Characters(h);
    std::string folder;
    for (size_t n = 4; n < characters.size(); ++n) folder += characters[n];
    a4 = folder + "/" + h + ".ogg";
    a5 = MasterText::IsNotBlank(h);
}

void ComprehensionTestFolderMasterTable::ResetForTests() { ComprehensionTestFolderMasterTableCore().ResetForTests(); }

}  // namespace MyProject
