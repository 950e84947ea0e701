#pragma once
#include <string>
#include <unordered_set>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Partial/Interface/ICanAging.h"
#include "Base/Scripts/Master/Partial/Interface/IIsNewOrUpdate.h"
#include "Base/Scripts/System/ValueObject/Runtime/IHasWorkId.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class WorkData;
class WorkDatas;
class WorkFolderData;
class WorkFolderDatas;
class WorkOrderMaster;

// One cell of the work grid: a single work (a file) or a folder of works. Completion, aging and badges
// are read through to the works at every call.
class WorkFileOrFolderData final : public IHasWorkId, public ICanAging, public IIsNewOrUpdate {
public:
    // Throws KeyNotFoundException when the row names a work or folder the collections do not hold; a
    // folder row needs at least one level.
    WorkFileOrFolderData(int index, const WorkOrderMaster& workOrderMaster, const WorkDatas& workDatas, const WorkFolderDatas& workFolderDatas,
                         const std::unordered_set<std::string>& hideWorkIds);

    int Index() const { return m_index; }
    int WorkLevel() const { return m_workLevel; }
    MyProject::WorkType WorkType() const { return m_workType; }
    bool IsFolder() const { return m_isFolder; }
    const MyProject::WorkData* WorkData() const { return m_workData; }
    const MyProject::WorkFolderData* WorkFolderData() const { return m_workFolderData; }
    bool IsOrder() const { return m_isOrder; }
    bool IsHide() const { return m_isHide; }
    bool IsShow() const { return !m_isHide; }

    // The empty id for a folder.
    MyProject::WorkId WorkId() const;
    MyProject::WorkId GetWorkId() const override { return WorkId(); }
    // The empty text for a file.
    const std::string& WorkFolderId() const;
    const std::vector<const MyProject::WorkData*>& WorkDatas() const;
    // A folder: every listed work completed (true for none).
    bool IsCompleted() const;
    bool CanAging() const override;
    bool IsNew() const override;
    bool IsUpdate() const override;
    bool HasThumbnail() const;

    // Level 0 means every level.
    bool IsFilter(int workLevel) const;
    bool HasWorkId(const MyProject::WorkId& workId) const;
    bool ContainsWorkCategory(const std::string& workCategory) const;

private:
    int m_index;
    int m_workLevel = 0;
    MyProject::WorkType m_workType = MyProject::WorkType::MOJI;
    bool m_isFolder;
    const MyProject::WorkData* m_workData = nullptr;
    const MyProject::WorkFolderData* m_workFolderData = nullptr;
    std::vector<const MyProject::WorkData*> m_fileWorkDatas;
    bool m_isOrder;
    bool m_isHide = false;
    mutable bool m_hasWorkCategoriesCache = false;
    mutable std::unordered_set<std::string> m_workCategoriesCache;
};

}  // namespace MyProject
