/*
 * Turns one row of the order table into a grid cell that screens can treat alike whether it holds
 * a work or a folder. The constructor resolves the row against the child's collections and sets
 * exactly one of the two pointers; the other stays null, and later methods branch on that. Level,
 * type and visibility are fixed at that moment. Completion, aging and badges instead go through
 * WorkDatas(), which gives a list for both kinds of cell.
 */
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"

#include <algorithm>

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Base/Scripts/System/Data/WorkFolderDatas.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

WorkFileOrFolderData::WorkFileOrFolderData(int index, const WorkOrderMaster& workOrderMaster, const MyProject::WorkDatas& workDatas,
                                           const WorkFolderDatas& workFolderDatas, const std::unordered_set<std::string>& hideWorkIds)
    : m_index(index), m_isFolder(workOrderMaster.IsFolder()), m_isOrder(workOrderMaster.IsOrder()) {
    if (m_isFolder) {
        m_workFolderData = &workFolderDatas[workOrderMaster.WorkFolderId()];
        // The first listed level stands for the whole folder, so levels 2 and 3 in that order give
        // a cell of level 2. front() needs the check for an empty list.
        const std::vector<int>& levels = m_workFolderData->WorkLevels();
        if (levels.empty()) throw Platform::InvalidOperationException("the work folder " + workOrderMaster.WorkFolderId() + " has no level");
        m_workLevel = levels.front();
        m_workType = m_workFolderData->WorkType();
        // A folder is hidden only when it lists no works; hideWorkIds is not consulted in this
        // branch.
        m_isHide = m_workFolderData->WorkDatas().empty();
    } else {
        m_workData = &workDatas[workOrderMaster.WorkId()];
        // A one-element list lets the shared methods loop over a file just as they do over a
        // folder.
        m_fileWorkDatas.push_back(m_workData);
        m_workLevel = m_workData->WorkLevel();
        m_workType = m_workData->WorkType();
        // Either reason is enough to hide a file: its id is in the child's hidden set, or the
        // order table's check says it is not playable.
        m_isHide = hideWorkIds.contains(m_workData->WorkIdText()) || !WorkOrderMasterExtensionMethods::IsPlayable(m_workData->WorkId());
    }
}

MyProject::WorkId WorkFileOrFolderData::WorkId() const { return m_workData ? m_workData->WorkId() : MyProject::WorkId(); }

const std::string& WorkFileOrFolderData::WorkFolderId() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    return m_workFolderData ? m_workFolderData->WorkFolderId() : none;
}

// For a file the reference points into this cell and ends with it; for a folder it is whatever the
// folder data returns.
const std::vector<const MyProject::WorkData*>& WorkFileOrFolderData::WorkDatas() const {
    return m_workFolderData ? m_workFolderData->WorkDatas() : m_fileWorkDatas;
}

bool WorkFileOrFolderData::IsCompleted() const {
    const auto& works = WorkDatas();
    return std::all_of(works.begin(), works.end(), [](const MyProject::WorkData* w) { return w->IsCompleted(); });
}

// One work is enough here, unlike completion, which needs all of them; an empty folder therefore
// answers false.
bool WorkFileOrFolderData::CanAging() const {
    const auto& works = WorkDatas();
    return std::any_of(works.begin(), works.end(), [](const MyProject::WorkData* w) { return w->CanAging(); });
}

bool WorkFileOrFolderData::IsNew() const {
    const auto& works = WorkDatas();
    return std::any_of(works.begin(), works.end(), [](const MyProject::WorkData* w) { return w->IsNew(); });
}

bool WorkFileOrFolderData::IsUpdate() const {
    const auto& works = WorkDatas();
    return std::any_of(works.begin(), works.end(), [](const MyProject::WorkData* w) { return w->IsUpdate(); });
}

bool WorkFileOrFolderData::HasThumbnail() const { return m_workFolderData ? m_workFolderData->HasThumbnail() : m_workData->HasThumbnail(); }

// A folder is asked about the level itself instead of being compared with the cell's m_workLevel,
// which holds just its first one.
bool WorkFileOrFolderData::IsFilter(int workLevel) const {
    if (workLevel == 0) return true;
    return m_workFolderData ? m_workFolderData->HasWorkLevel(workLevel) : m_workData->WorkLevel() == workLevel;
}

bool WorkFileOrFolderData::HasWorkId(const MyProject::WorkId& workId) const {
    const auto& works = WorkDatas();
    return std::any_of(works.begin(), works.end(), [&](const MyProject::WorkData* w) { return w->WorkIdText() == workId.Value(); });
}

// Matches category names as written, not the ids that WorkData::ContainsWorkCategoryId takes, so
// an unknown name gives false and does not throw. The names are copied into the set at the first
// call.
bool WorkFileOrFolderData::ContainsWorkCategory(const std::string& workCategory) const {
    if (!m_hasWorkCategoriesCache) {
        const std::vector<std::string>& names = m_workFolderData ? m_workFolderData->WorkCategories() : m_workData->WorkCategories();
        m_workCategoriesCache = std::unordered_set<std::string>(names.begin(), names.end());
        m_hasWorkCategoriesCache = true;
    }
    return m_workCategoriesCache.contains(workCategory);
}

}  // namespace MyProject
