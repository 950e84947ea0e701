#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"

namespace MyProject {

// What a question would report for a right, a wrong and a partly right answer; the result screen reads
// them when it draws a level without results. Each may be nullptr.
class ComprehensionTestWorkPatternSetupReturnData final {
public:
    ComprehensionTestWorkPatternSetupReturnData() = default;
    ComprehensionTestWorkPatternSetupReturnData(ComprehensionTestResultPtr forceCorrectData, ComprehensionTestResultPtr forceIncorrectData,
                                                ComprehensionTestResultPtr forcePartiallyCorrectData)
        : m_forceCorrectData(std::move(forceCorrectData)),
          m_forceIncorrectData(std::move(forceIncorrectData)),
          m_forcePartiallyCorrectData(std::move(forcePartiallyCorrectData)) {}

    const ComprehensionTestResultPtr& ForceCorrectData() const { return m_forceCorrectData; }
    const ComprehensionTestResultPtr& ForceIncorrectData() const { return m_forceIncorrectData; }
    const ComprehensionTestResultPtr& ForcePartiallyCorrectData() const { return m_forcePartiallyCorrectData; }
    // A partly right result falls back on the wrong one; NONE or a value outside the enum throws
    // ArgumentOutOfRangeException("answerResultType").
    const ComprehensionTestResultPtr& Get(ComprehensionTestAnswerResultType answerResultType) const;

private:
    ComprehensionTestResultPtr m_forceCorrectData;
    ComprehensionTestResultPtr m_forceIncorrectData;
    ComprehensionTestResultPtr m_forcePartiallyCorrectData;
};

}  // namespace MyProject
