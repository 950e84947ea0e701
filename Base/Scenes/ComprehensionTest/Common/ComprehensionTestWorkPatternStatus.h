#pragma once
#include <string>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Partial/Interface/IHasComprehensionTestId.h"

namespace MyProject {

// A row or record of one question of a level.
class IHasComprehensionTestIdAndTaskNumber : public IHasComprehensionTestId {
public:
    virtual int TaskNumber() const = 0;
};

// The identity of one question: its level, the level's category, its number from 1 and the child's hand.
class ComprehensionTestWorkPatternStatus final : public IHasComprehensionTestIdAndTaskNumber {
public:
    ComprehensionTestWorkPatternStatus() = default;
    ComprehensionTestWorkPatternStatus(std::string comprehensionTestId, MyProject::WorkType workType, int taskNumber, bool isLeftHanded)
        : m_comprehensionTestId(std::move(comprehensionTestId)), m_workType(workType), m_taskNumber(taskNumber), m_isLeftHanded(isLeftHanded) {}

    const std::string& ComprehensionTestId() const override { return m_comprehensionTestId; }
    MyProject::WorkType WorkType() const { return m_workType; }
    int TaskNumber() const override { return m_taskNumber; }
    bool IsLeftHanded() const { return m_isLeftHanded; }
    // The four fields as indented JSON.
    std::string ToString() const;

private:
    std::string m_comprehensionTestId;
    MyProject::WorkType m_workType{};
    int m_taskNumber = 0;
    bool m_isLeftHanded = false;
};

}  // namespace MyProject
