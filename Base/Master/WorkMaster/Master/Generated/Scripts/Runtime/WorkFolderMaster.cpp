/*
 * Prepares a folder's texts on import, and gathers the levels and type of its works at the first
 * query.
 */
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include <algorithm>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void WorkFolderMaster::Import() {
    // Turns a two-line name into one line: "A" and "B" on separate lines become "A  B".
    a1 = MasterText::ReplaceAll(b, "\n", "  ");
    b1 = "work_thumbnail/" + e;
    c1 = MasterText::IsNotBlank(e);
}

void WorkFolderMaster::Initialize() const {
    // Later calls stop here, so the work table is read once per folder.
    if (m_isInitialize) return;
    std::vector<int> levels;
    MyProject::WorkType type = MyProject::WorkType::MOJI;
    bool first = true;
    for (const std::string& id : d) {
        // A listed id without a work breaks the folder's invariant; it adds no level rather than crashing.
        const WorkMaster* work = WorkMasterTable::FindByWorkId(MyProject::WorkId(id));
        if (!work) continue;
        // The first work found sets the type; with none found it stays MOJI.
        if (first) type = work->WorkType(), first = false;
        // Keeps first-seen order without repeats: levels 3, 1, 3 give 3, 1.
        if (std::find(levels.begin(), levels.end(), work->WorkLevel()) == levels.end()) levels.push_back(work->WorkLevel());
    }
    m_workLevels = std::move(levels);
    m_workType = type;
    // Holds every listed id, so HasWorkId is true even for an id without a work.
    m_workIdHashSet = std::unordered_set<std::string>(d.begin(), d.end());
    // Reads the member, because the local list has already been moved from.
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

}  // namespace MyProject
