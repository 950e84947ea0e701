#pragma once
#include <memory>
#include <span>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"

namespace MyProject {

// The result of one answered question. Each test family has its own result type, kept by the host and
// handed back to the family's result cell and, in a review, to the question that rebuilds it.
class IComprehensionTestWorkPatternResultData {
public:
    virtual ~IComprehensionTestWorkPatternResultData() = default;
    virtual const ComprehensionTestWorkPatternStatus& Status() const = 0;
    virtual ComprehensionTestAnswerResultType AnswerResultType() const = 0;
};

using ComprehensionTestResultPtr = std::shared_ptr<const IComprehensionTestWorkPatternResultData>;

namespace IComprehensionTestWorkPatternResultDataExtensionMethods {

// Only fully right answers count; a missing entry counts as not right.
int GetCorrectAnswerCount(std::span<const ComprehensionTestResultPtr> results);

}  // namespace IComprehensionTestWorkPatternResultDataExtensionMethods

}  // namespace MyProject
