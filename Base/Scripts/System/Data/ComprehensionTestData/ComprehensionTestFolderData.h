#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Partial/Interface/ICanAging.h"
#include "Base/Scripts/Master/Partial/Interface/IHasThumbnailSpriteResourcesPath.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkCategoryColorId.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkLevel.h"
#include "Base/Scripts/Master/Partial/Interface/IIsNewOrUpdate.h"

namespace MyProject {

class ComprehensionTestData;
class ComprehensionTestFolderMaster;

// A folder of test levels for one child. It has no score or badge of its own: screens derive them from its
// levels, which the child's model owns.
class ComprehensionTestFolderData final : public IHasWorkCategoryColorId,
                                          public IHasThumbnailSpriteResourcesPath,
                                          public IHasWorkLevel,
                                          public ICanAging,
                                          public IIsNewOrUpdate,
                                          public IHasVoiceFileName {
public:
    // One entry per id of the row's list, in its order; nullptr where an id names no level.
    ComprehensionTestFolderData(const ComprehensionTestFolderMaster& master, std::vector<const ComprehensionTestData*> comprehensionTestDatas);

    const MyProject::ComprehensionTestFolderMaster& ComprehensionTestFolderMaster() const { return *m_comprehensionTestFolderMaster; }
    const std::vector<const ComprehensionTestData*>& ComprehensionTestDatas() const { return m_comprehensionTestDatas; }

    const std::string& ComprehensionTestFolderId() const;
    const std::string& WorkCategoryColorId() const override;
    const std::string& FolderName() const;
    const std::string& FolderNameWithoutNewLine() const;
    const std::vector<std::string>& ComprehensionTestIds() const;
    int WorkLevel() const override;
    MyProject::WorkType WorkType() const;
    bool HasThumbnail() const override;
    const std::string& ThumbnailSpriteResourcesPath() const override;
    float ThumbnailScale() const override { return 1; }
    bool IsEnable() const;
    bool CanPlayVoice() const;
    const std::string& VoiceFileName() const override;
    // True while a level the automatic-play test may pick has never been played.
    bool CanAging() const override;
    bool IsNew() const override { return false; }
    bool IsUpdate() const override { return false; }

private:
    const MyProject::ComprehensionTestFolderMaster* m_comprehensionTestFolderMaster;
    std::vector<const ComprehensionTestData*> m_comprehensionTestDatas;
};

namespace ComprehensionTestFolderDataExtensionMethods {

const ComprehensionTestFolderData* FindByComprehensionTestFolderId(std::span<const ComprehensionTestFolderData* const> folders, const std::string& id);

}  // namespace ComprehensionTestFolderDataExtensionMethods

}  // namespace MyProject
