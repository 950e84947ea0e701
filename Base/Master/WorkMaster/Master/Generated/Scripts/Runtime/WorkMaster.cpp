#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/WorkMaster/VersionNumber.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"

namespace MyProject {

WorkMaster::WorkMaster(MyProject::WorkId workId, std::string workName, std::vector<std::string> workTags, std::vector<std::string> workCategories,
                       std::string workNameInFolderOverride, MyProject::WorkType workType, int workLevel, std::string newVersion,
                       std::string updateVersion, std::string workDetail, std::string thumbnailSpriteFileName, float thumbnailScale, bool isSpeaker,
                       std::string voiceFileNameWithoutExtension, bool canAging, std::string workSceneName)
    : a(workId.Value()),
      b(std::move(workName)),
      c(std::move(workTags)),
      d(std::move(workCategories)),
      e(std::move(workNameInFolderOverride)),
      f(workType),
      g(workLevel),
      h(std::move(newVersion)),
      i(std::move(updateVersion)),
      j(std::move(workDetail)),
      k(std::move(thumbnailSpriteFileName)),
      l(thumbnailScale),
      m(isSpeaker),
      n(std::move(voiceFileNameWithoutExtension)),
      o(canAging),
      q(std::move(workSceneName)) {
    Import();
}

void WorkMaster::Import() {
    a1 = MasterText::ReplaceAll(b, "\n", "  ");
    b1 = MasterText::IsNotBlank(e) ? e : b;
    c1 = MasterText::IsNotBlank(k);
    d1 = "work_title/" + n + ".ogg";
    e1 = "work_thumbnail/" + k;
    f1 = !c.empty();
    g1 = MasterText::ReplaceAll(a1, " ", "");
}

bool WorkMaster::IsNew() const { return WorkBadgeChecker::IsNewOrUpdate(h); }
bool WorkMaster::IsUpdate() const { return WorkBadgeChecker::IsNewOrUpdate(i); }
const std::string& WorkMaster::WorkTypeName() const { return WorkTypeExtensionMethods::GetName(f); }
Platform::Color WorkMaster::WorkTypeColor() const { return Sorvel::ColorUtils::FromRGB(WorkTypeExtensionMethods::GetColorCode(f)); }

std::string WorkMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<WorkMaster> WorkMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<WorkMaster, std::string>& Core() {
    static KeyedResourceMasterTable<WorkMaster, std::string> table("work", "workId", &WorkMaster::ParseTable,
                                                                   [](const WorkMaster& r) { return r.WorkIdText(); });
    return table;
}
}  // namespace

const std::vector<WorkMaster>& WorkMasterTable::All() { return Core().All(); }
const std::vector<std::string>& WorkMasterTable::WorkIds() { return Core().Keys(); }
const WorkMaster* WorkMasterTable::FindByWorkId(const WorkId& workId) { return Core().FindBy(workId.Value()); }
std::vector<const WorkMaster*> WorkMasterTable::FindAllByWorkId(std::span<const WorkId> workIds) {
    std::vector<const WorkMaster*> out;
    out.reserve(workIds.size());
    for (const WorkId& id : workIds) out.push_back(FindByWorkId(id));
    return out;
}

}  // namespace MyProject
