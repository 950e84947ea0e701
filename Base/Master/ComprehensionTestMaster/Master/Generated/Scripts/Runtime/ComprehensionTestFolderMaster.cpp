#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

ComprehensionTestFolderMaster::ComprehensionTestFolderMaster(std::string comprehensionTestFolderId, std::string folderName,
                                                             MyProject::WorkType workType, std::string thumbnailFileName, int workLevel,
                                                             std::vector<std::string> comprehensionTestIds, std::string workCategoryColorId,
                                                             std::string voiceFileNameWithoutExtension, bool isEnable)
    : a(std::move(comprehensionTestFolderId)),
      b(std::move(folderName)),
      c(workType),
      d(std::move(thumbnailFileName)),
      e(workLevel),
      f(std::move(comprehensionTestIds)),
      g(std::move(workCategoryColorId)),
      h(std::move(voiceFileNameWithoutExtension)),
      i(isEnable) {
    Import();
}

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

std::string ComprehensionTestFolderMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<ComprehensionTestFolderMaster> ComprehensionTestFolderMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<ComprehensionTestFolderMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<ComprehensionTestFolderMaster, std::string>& Core() {
    static KeyedResourceMasterTable<ComprehensionTestFolderMaster, std::string> table(
        "comprehension_test_folder", "comprehensionTestFolderId", &ComprehensionTestFolderMaster::ParseTable,
        [](const ComprehensionTestFolderMaster& r) { return r.ComprehensionTestFolderId(); });
    return table;
}
}  // namespace

const std::vector<ComprehensionTestFolderMaster>& ComprehensionTestFolderMasterTable::All() { return Core().All(); }
const std::vector<std::string>& ComprehensionTestFolderMasterTable::ComprehensionTestFolderIds() { return Core().Keys(); }
const ComprehensionTestFolderMaster* ComprehensionTestFolderMasterTable::FindByComprehensionTestFolderId(const std::string& id) {
    return Core().FindBy(id);
}
std::vector<const ComprehensionTestFolderMaster*> ComprehensionTestFolderMasterTable::FindAllByComprehensionTestFolderId(
    std::span<const std::string> ids) {
    return Core().FindAllBy(ids);
}

}  // namespace MyProject
