#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Partial/Interface/ICanAging.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkCategoryColorId.h"
#include "Base/Scripts/Master/Partial/Interface/IIsNewOrUpdate.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class ComprehensionTestFolderMaster;
class ComprehensionTestMaster;

// One level of a test as one child sees it: the level's row joined with the child's best result. The result
// is read through the callback at every use, never kept, so a stored test shows at once.
class ComprehensionTestData final : public IHasWorkCategoryColorId, public IHasComprehensionTestBadgeType, public ICanAging, public IIsNewOrUpdate {
public:
    // The child's best count for a level id; negative when the child never finished the level.
    using CorrectAnswerCountReader = std::function<int(const std::string& comprehensionTestId)>;
    using PlayLogWriter = std::function<Platform::Task<void>(const Platform::Component* owner, std::string comprehensionTestId, int correctAnswerCount)>;

    // Finds the first folder row that lists the level; a level no folder lists has no folder id to give.
    ComprehensionTestData(const ComprehensionTestMaster& master, CorrectAnswerCountReader readCount, PlayLogWriter writePlayLog);

    const MyProject::ComprehensionTestMaster& ComprehensionTestMaster() const { return *m_comprehensionTestMaster; }
    // Throws InvalidOperationException for a level no folder lists.
    const std::string& ComprehensionTestFolderId() const;
    const std::string& ComprehensionTestId() const;
    const std::string& Name() const;
    const std::string& NameWithoutNewLine() const;
    MyProject::WorkType WorkType() const;
    int QuestionCount() const;
    const std::string& WorkCategoryId() const;
    const std::string& WorkCategoryColorId() const override;
    const std::string& TemplatePath() const;
    const std::string& ResultCellTemplatePath() const;
    int ResultCellColumn() const;
    int CorrectAnswerCount() const { return m_readCount(ComprehensionTestId()); }
    bool IsPlayed() const { return CorrectAnswerCount() >= 0; }
    bool IsNotPlayed() const { return !IsPlayed(); }
    bool IsCompleted() const { return CorrectAnswerCount() >= QuestionCount(); }
    int Score() const;
    float ThumbnailScale() const { return 1; }
    bool IsEnable() const;
    ComprehensionTestBadgeType BadgeType() const override;
    const std::vector<int>& TaskNumbers() const;
    // Whether the automatic-play test may still pick this level.
    bool CanAging() const override;
    bool IsNew() const override { return false; }
    bool IsUpdate() const override { return false; }

    // Stores the count only when it beats the stored one, so the stored count is the child's best.
    Platform::Task<void> AddComprehensionTestPlayLogAsync(const Platform::Component* owner, int correctAnswerCount) const;

    // The entry just before this one in the list; nullptr when first or not listed.
    const ComprehensionTestData* GetPrevComprehensionTestData(std::span<const ComprehensionTestData* const> list) const;
    // A level opens once the one before it has been played.
    bool CanSelect(std::span<const ComprehensionTestData* const> list) const;

private:
    const MyProject::ComprehensionTestMaster* m_comprehensionTestMaster;
    const ComprehensionTestFolderMaster* m_comprehensionTestFolderMaster;
    CorrectAnswerCountReader m_readCount;
    PlayLogWriter m_writePlayLog;
};

namespace ComprehensionTestDataExtensionMethods {

const ComprehensionTestData* FindByComprehensionTestId(std::span<const ComprehensionTestData* const> records, const std::string& id);
// One entry per id in the order of ids; nullptr where no record has the id.
std::vector<const ComprehensionTestData*> FindAllByComprehensionTestIds(std::span<const ComprehensionTestData* const> records,
                                                                         std::span<const std::string> ids);

}  // namespace ComprehensionTestDataExtensionMethods

}  // namespace MyProject
