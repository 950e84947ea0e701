#pragma once
#include <span>
#include <string>
#include <unordered_set>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Partial/Interface/ICanAging.h"
#include "Base/Scripts/Master/Partial/Interface/IHasThumbnailSpriteResourcesPath.h"
#include "Base/Scripts/Master/Partial/Interface/IIsNewOrUpdate.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class WorkData;
class WorkDatas;
class WorkFolderMaster;

// One work folder for one child: the folder's works that are not hidden, with the completed count and
// badges fixed when built (the screen builds its folders each time it starts).
class WorkFolderData final : public ICanAging, public IIsNewOrUpdate, public IHasThumbnailSpriteResourcesPath {
public:
    // Throws KeyNotFoundException when the folder lists a work the collection does not hold.
    WorkFolderData(const WorkFolderMaster& workFolderMaster, const WorkDatas& allWorkDatas, const std::unordered_set<std::string>& hideWorkIds);

    const MyProject::WorkFolderMaster& WorkFolderMaster() const { return *m_workFolderMaster; }
    const std::vector<const WorkData*>& WorkDatas() const { return m_workDatas; }
    int CompletedCount() const { return m_completedCount; }
    bool IsNew() const override { return m_isNew; }
    bool IsUpdate() const override { return m_isUpdate; }

    const std::string& WorkFolderId() const;
    const std::string& WorkFolderName() const;
    const std::string& WorkFolderNameWithoutNewLine() const;
    const std::string& ThumbnailSpriteResourcesPath() const override;
    float ThumbnailScale() const override;
    bool HasThumbnail() const override;
    // Every work the row lists, hidden ones included.
    int WorkCount() const;
    const std::vector<int>& WorkLevels() const;
    MyProject::WorkType WorkType() const;
    const std::vector<std::string>& WorkCategories() const;
    bool CanAging() const override;
    // So a folder with a hidden work never counts as completed.
    bool IsCompleted() const { return WorkCount() == m_completedCount; }

    bool HasWorkId(const WorkId& workId) const;
    bool HasWorkLevel(int workLevel) const;

private:
    const MyProject::WorkFolderMaster* m_workFolderMaster;
    std::vector<const WorkData*> m_workDatas;
    int m_completedCount = 0;
    bool m_isNew = false;
    bool m_isUpdate = false;
};

}  // namespace MyProject
