#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include <algorithm>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

WorkFolderMaster::WorkFolderMaster(std::string workFolderId, std::string workFolderName, std::vector<std::string> workCategories,
                                   std::vector<std::string> workIds, std::string thumbnailSpriteFileName, float thumbnailScale, bool canAging)
    : a(std::move(workFolderId)),
      b(std::move(workFolderName)),
      c(std::move(workCategories)),
      d(std::move(workIds)),
      e(std::move(thumbnailSpriteFileName)),
      f(thumbnailScale),
      g(canAging) {
    Import();
}

void WorkFolderMaster::Import() {
    a1 = MasterText::ReplaceAll(b, "\n", "  ");
    b1 = "work_thumbnail/" + e;
    c1 = MasterText::IsNotBlank(e);
}

void WorkFolderMaster::Initialize() const {
    if (m_isInitialize) return;
    std::vector<int> levels;
    MyProject::WorkType type = MyProject::WorkType::MOJI;
    bool first = true;
    for (const std::string& id : d) {
        // A listed id without a work breaks the folder's invariant; it adds no level rather than crashing.
        const WorkMaster* work = WorkMasterTable::FindByWorkId(MyProject::WorkId(id));
        if (!work) continue;
        if (first) type = work->WorkType(), first = false;
        if (std::find(levels.begin(), levels.end(), work->WorkLevel()) == levels.end()) levels.push_back(work->WorkLevel());
    }
    m_workLevels = std::move(levels);
    m_workType = type;
    m_workIdHashSet = std::unordered_set<std::string>(d.begin(), d.end());
    m_workLevelHashSet = std::unordered_set<int>(m_workLevels.begin(), m_workLevels.end());
    m_isInitialize = true;
}

const std::vector<int>& WorkFolderMaster::WorkLevels() const {
    Initialize();
    return m_workLevels;
}
MyProject::WorkType WorkFolderMaster::WorkType() const {
    Initialize();
    return m_workType;
}
bool WorkFolderMaster::HasWorkId(const WorkId& workId) const {
    Initialize();
    return m_workIdHashSet.count(workId.Value()) > 0;
}
bool WorkFolderMaster::HasWorkLevel(int workLevel) const {
    Initialize();
    return m_workLevelHashSet.count(workLevel) > 0;
}

std::string WorkFolderMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<WorkFolderMaster> WorkFolderMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkFolderMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<WorkFolderMaster, std::string>& Core() {
    static KeyedResourceMasterTable<WorkFolderMaster, std::string> table("work_folder", "workFolderId", &WorkFolderMaster::ParseTable,
                                                                         [](const WorkFolderMaster& r) { return r.WorkFolderId(); });
    return table;
}
}  // namespace

const std::vector<WorkFolderMaster>& WorkFolderMasterTable::All() { return Core().All(); }
const std::vector<std::string>& WorkFolderMasterTable::WorkFolderIds() { return Core().Keys(); }
const WorkFolderMaster* WorkFolderMasterTable::FindByWorkFolderId(const std::string& id) { return Core().FindBy(id); }
std::vector<const WorkFolderMaster*> WorkFolderMasterTable::FindAllByWorkFolderId(std::span<const std::string> ids) { return Core().FindAllBy(ids); }

}  // namespace MyProject
