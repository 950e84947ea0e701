/*
 * Joins one test level's master row with a child's best result and answers questions about score,
 * badge and access. Row values are forwarded from the master, while everything about progress goes
 * back to the count callback, so two calls can differ if a result was stored in between. A new
 * result leaves through the writer callback. Lists of levels are passed in by the caller, and
 * their order decides which level unlocks which.
 */
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"

#include <algorithm>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject {

namespace {

// Scans the folders in table order and stops at the first that lists the id, so a level listed
// twice belongs to the earlier folder.
const ComprehensionTestFolderMaster* FolderOf(const std::string& testId) {
    for (const ComprehensionTestFolderMaster& folder : ComprehensionTestFolderMasterTable::All()) {
        const std::vector<std::string>& ids = folder.ComprehensionTestIds();
        if (std::find(ids.begin(), ids.end(), testId) != ids.end()) return &folder;
    }
    return nullptr;
}

}  // namespace

// Keeps the address of the master row, not a copy, so the row must outlive this object. The folder
// is looked up once, here, and a missing one is no error until its id is asked for.
ComprehensionTestData::ComprehensionTestData(const MyProject::ComprehensionTestMaster& master, CorrectAnswerCountReader readCount,
                                             PlayLogWriter writePlayLog)
    : m_comprehensionTestMaster(&master),
      m_comprehensionTestFolderMaster(FolderOf(master.ComprehensionTestId())),
      m_readCount(std::move(readCount)),
      m_writePlayLog(std::move(writePlayLog)) {}

const std::string& ComprehensionTestData::ComprehensionTestFolderId() const {
    if (!m_comprehensionTestFolderMaster)
        throw Platform::InvalidOperationException("no folder lists the test level \"" + ComprehensionTestId() + "\"");
    return m_comprehensionTestFolderMaster->ComprehensionTestFolderId();
}

const std::string& ComprehensionTestData::ComprehensionTestId() const { return m_comprehensionTestMaster->ComprehensionTestId(); }
const std::string& ComprehensionTestData::Name() const { return m_comprehensionTestMaster->Name(); }
const std::string& ComprehensionTestData::NameWithoutNewLine() const { return m_comprehensionTestMaster->NameWithoutNewLine(); }
WorkType ComprehensionTestData::WorkType() const { return m_comprehensionTestMaster->WorkType(); }
int ComprehensionTestData::QuestionCount() const { return m_comprehensionTestMaster->QuestionCount(); }
const std::string& ComprehensionTestData::WorkCategoryId() const { return m_comprehensionTestMaster->WorkCategoryId(); }
const std::string& ComprehensionTestData::WorkCategoryColorId() const { return m_comprehensionTestMaster->WorkCategoryColorId(); }
const std::string& ComprehensionTestData::TemplatePath() const { return m_comprehensionTestMaster->TemplatePath(); }
const std::string& ComprehensionTestData::ResultCellTemplatePath() const { return m_comprehensionTestMaster->ResultCellTemplatePath(); }
int ComprehensionTestData::ResultCellColumn() const { return m_comprehensionTestMaster->ResultCellColumn(); }
bool ComprehensionTestData::IsEnable() const { return m_comprehensionTestMaster->IsEnable(); }
const std::vector<int>& ComprehensionTestData::TaskNumbers() const { return m_comprehensionTestMaster->TaskNumbers(); }

// The count is handed on as read, so a level never finished passes a negative number to GetScore.
// BadgeType builds on this result.
int ComprehensionTestData::Score() const { return ComprehensionTestBadgeTypeExtensionMethods::GetScore(CorrectAnswerCount(), QuestionCount()); }

ComprehensionTestBadgeType ComprehensionTestData::BadgeType() const { return ComprehensionTestBadgeTypeExtensionMethods::GetBadgeType(Score()); }

// The row is asked first, so the count callback runs only for levels the row allows.
bool ComprehensionTestData::CanAging() const { return m_comprehensionTestMaster->CanAging() && !IsCompleted(); }

// As a coroutine it uses this object and owner across the wait, so both must stay alive until the
// task ends.
Platform::Task<void> ComprehensionTestData::AddComprehensionTestPlayLogAsync(const Platform::Component* owner, int correctAnswerCount) const {
    // An equal count is not written again: with 7 stored, 7 ends here and 8 is written. A level
    // never finished reads as negative, so even 0 correct answers are stored, and that makes
    // IsPlayed true.
    if (correctAnswerCount <= CorrectAnswerCount()) co_return;
    co_await m_writePlayLog(owner, ComprehensionTestId(), correctAnswerCount);
}

const ComprehensionTestData* ComprehensionTestData::GetPrevComprehensionTestData(std::span<const ComprehensionTestData* const> list) const {
    // Looks for this very object by address, so another instance with the same level id does not
    // match.
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end() || it == list.begin()) return nullptr;
    return *(it - 1);
}

bool ComprehensionTestData::CanSelect(std::span<const ComprehensionTestData* const> list) const {
    const ComprehensionTestData* prev = GetPrevComprehensionTestData(list);
    // No predecessor means open: that covers the first entry, a level missing from the list and an
    // empty slot just before it. Otherwise one finished play of the previous level is enough,
    // whatever its score.
    return !prev || prev->IsPlayed();
}

namespace ComprehensionTestDataExtensionMethods {

const ComprehensionTestData* FindByComprehensionTestId(std::span<const ComprehensionTestData* const> records, const std::string& id) {
    // Empty slots are skipped, so lists made by FindAllByComprehensionTestIds can be searched too.
    for (const ComprehensionTestData* record : records)
        if (record && record->ComprehensionTestId() == id) return record;
    return nullptr;
}

std::vector<const ComprehensionTestData*> FindAllByComprehensionTestIds(std::span<const ComprehensionTestData* const> records,
                                                                         std::span<const std::string> ids) {
    std::vector<const ComprehensionTestData*> found;
    found.reserve(ids.size());
    // The nullptr of a failed search is kept on purpose, so that entry i still belongs to ids[i]:
    // with only "a" known, {"a", "x"} gives its record and then nullptr. A repeated id gives the
    // same record twice.
    for (const std::string& id : ids) found.push_back(FindByComprehensionTestId(records, id));
    return found;
}

}  // namespace ComprehensionTestDataExtensionMethods

}  // namespace MyProject
