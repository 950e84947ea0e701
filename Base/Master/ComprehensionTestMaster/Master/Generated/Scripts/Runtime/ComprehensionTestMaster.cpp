#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

ComprehensionTestMaster::ComprehensionTestMaster(std::string comprehensionTestId, std::string nameOverride, MyProject::WorkType workType,
                                                 int questionCount, std::string workCategoryId, std::string workCategoryColorId,
                                                 std::string templateName, std::string resultCellTemplateName, int resultCellColumn, bool isEnable,
                                                 bool canAging)
    : a(std::move(comprehensionTestId)),
      b(std::move(nameOverride)),
      c(workType),
      d(questionCount),
      e(std::move(workCategoryId)),
      f(std::move(workCategoryColorId)),
      g(std::move(templateName)),
      h(std::move(resultCellTemplateName)),
      i(resultCellColumn),
      k(isEnable),
      l(canAging) {
    Import();
}

void ComprehensionTestMaster::Import() {
    a1 = "ComprehensionTest/Controller/" + g;
    a3.clear();
    for (int n = 1; n <= d; ++n) a3.push_back(n);
    a4 = "ComprehensionTest/ResultCell/" + h;
    if (MasterText::IsNotBlank(b)) {
        a10 = b;
    } else {
        // An empty id has no level digit: the word alone.
        const std::vector<std::string> characters = MasterText::Characters(a);
        a10 = "レベル " + (characters.empty() ? std::string() : characters.back());
    }
    a6 = MasterText::ReplaceAll(a10, "\n", "  ");
}

std::string ComprehensionTestMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<ComprehensionTestMaster> ComprehensionTestMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<ComprehensionTestMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<ComprehensionTestMaster, std::string>& Core() {
    static KeyedResourceMasterTable<ComprehensionTestMaster, std::string> table(
        "comprehension_test", "comprehensionTestId", &ComprehensionTestMaster::ParseTable,
        [](const ComprehensionTestMaster& r) { return r.ComprehensionTestId(); });
    return table;
}
}  // namespace

const std::vector<ComprehensionTestMaster>& ComprehensionTestMasterTable::All() { return Core().All(); }
const std::vector<std::string>& ComprehensionTestMasterTable::ComprehensionTestIds() { return Core().Keys(); }
const ComprehensionTestMaster* ComprehensionTestMasterTable::FindByComprehensionTestId(const std::string& id) { return Core().FindBy(id); }
std::vector<const ComprehensionTestMaster*> ComprehensionTestMasterTable::FindAllByComprehensionTestId(std::span<const std::string> ids) {
    return Core().FindAllBy(ids);
}

}  // namespace MyProject
