#pragma once
#include <memory>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"

namespace MyProject {

class IComprehensionTestWorkScene;
class WorkRow;
class WorkRowTables;

// What a question controller is given for one question. Copied when passed; the host outlives it.
class ComprehensionTestWorkPatternSetupData final : public IHasComprehensionTestIdAndTaskNumber {
public:
    ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus status, IComprehensionTestWorkScene* workScene,
                                          ComprehensionTestResultPtr reviewData)
        : m_workScene(workScene), m_status(std::move(status)), m_reviewData(std::move(reviewData)) {}

    IComprehensionTestWorkScene* WorkScene() const { return m_workScene; }
    const ComprehensionTestWorkPatternStatus& Status() const { return m_status; }
    // The question's earlier result in a review; nullptr otherwise.
    const ComprehensionTestResultPtr& ReviewData() const { return m_reviewData; }
    const std::string& ComprehensionTestId() const override { return m_status.ComprehensionTestId(); }
    int TaskNumber() const override { return m_status.TaskNumber(); }
    bool IsLeftHanded() const { return m_status.IsLeftHanded(); }

    // The level row and its tables, for a level that is a row; both throw InvalidOperationException
    // naming the level for a level that is a template of its own.
    const WorkRow& Row() const;
    WorkRowTables& Tables() const;
    bool HasRow() const { return m_row != nullptr; }
    // Set by the level host before the controller's set-up.
    void SetRow(const WorkRow* row, WorkRowTables* tables) {
        m_row = row;
        m_tables = tables;
    }

    // False (result left empty) without review data; true with the record when it is a T. Review data
    // of another type throws InvalidCastException naming both types.
    template <class T>
    bool GetReviewData(std::shared_ptr<const T>& result) const {
        result.reset();
        if (!m_reviewData) return false;
        result = std::dynamic_pointer_cast<const T>(m_reviewData);
        if (!result) ComprehensionTestCast::ThrowReviewDataMismatch(FriendlyNameOf(*m_reviewData), FriendlyName<T>());
        return true;
    }

private:
    IComprehensionTestWorkScene* m_workScene;
    ComprehensionTestWorkPatternStatus m_status;
    ComprehensionTestResultPtr m_reviewData;
    const WorkRow* m_row = nullptr;
    WorkRowTables* m_tables = nullptr;
};

}  // namespace MyProject
