/*
 * Picks from a folder row the works that are neither hidden nor unplayable, and derives the
 * completed count and the badges from those alone. The other getters forward to the row, so the
 * name, levels and work count describe the whole folder and not the filtered list. The row and the
 * works are held by pointer and not owned, so both must outlive this object.
 */
#include "Base/Scripts/System/Data/WorkFolderData.h"

#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"

namespace MyProject {

WorkFolderData::WorkFolderData(const MyProject::WorkFolderMaster& workFolderMaster, const MyProject::WorkDatas& allWorkDatas,
                               const std::unordered_set<std::string>& hideWorkIds)
    : m_workFolderMaster(&workFolderMaster) {
    for (const std::string& id : workFolderMaster.WorkIds()) {
        // A work that does not open is not the child's to choose, like a hidden one.
        if (hideWorkIds.contains(id) || !WorkOrderMasterExtensionMethods::IsPlayable(MyProject::WorkId(id))) continue;
        // Looked up only after the skip, so an id that is hidden or not playable need not be in
        // the collection.
        const WorkData& work = allWorkDatas[MyProject::WorkId(id)];
        m_workDatas.push_back(&work);
        // In a folder of five works with one unplayable, this reaches at most 4 against a
        // WorkCount of 5, so IsCompleted stays false.
        if (work.IsCompleted()) ++m_completedCount;
        // One new or updated work is enough for the folder's badge, and a skipped work cannot set
        // it.
        m_isNew = m_isNew || work.IsNew();
        m_isUpdate = m_isUpdate || work.IsUpdate();
    }
}

const std::string& WorkFolderData::WorkFolderId() const { return m_workFolderMaster->WorkFolderId(); }
const std::string& WorkFolderData::WorkFolderName() const { return m_workFolderMaster->WorkFolderName(); }
const std::string& WorkFolderData::WorkFolderNameWithoutNewLine() const { return m_workFolderMaster->WorkFolderNameWithoutNewLine(); }
const std::string& WorkFolderData::ThumbnailSpriteResourcesPath() const { return m_workFolderMaster->ThumbnailSpriteResourcesPath(); }
float WorkFolderData::ThumbnailScale() const { return m_workFolderMaster->ThumbnailScale(); }
bool WorkFolderData::HasThumbnail() const { return m_workFolderMaster->HasThumbnail(); }
int WorkFolderData::WorkCount() const { return m_workFolderMaster->WorkCount(); }
const std::vector<int>& WorkFolderData::WorkLevels() const { return m_workFolderMaster->WorkLevels(); }
MyProject::WorkType WorkFolderData::WorkType() const { return m_workFolderMaster->WorkType(); }
const std::vector<std::string>& WorkFolderData::WorkCategories() const { return m_workFolderMaster->WorkCategories(); }
bool WorkFolderData::CanAging() const { return m_workFolderMaster->CanAging(); }
// The row answers here and not m_workDatas, so a work the constructor left out can still be
// reported as belonging to the folder.
bool WorkFolderData::HasWorkId(const WorkId& workId) const { return m_workFolderMaster->HasWorkId(workId); }
bool WorkFolderData::HasWorkLevel(int workLevel) const { return m_workFolderMaster->HasWorkLevel(workLevel); }

}  // namespace MyProject
