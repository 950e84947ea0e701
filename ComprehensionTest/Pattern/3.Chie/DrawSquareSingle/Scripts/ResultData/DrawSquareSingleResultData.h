#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/SetupData/DrawSquareSingleSetupData1.h"

namespace MyProject {

// A painted grid as answered: the question and the squares painted, one per cell in stage order.
class DrawSquareSingleResultData final : public IComprehensionTestWorkPatternResultData {
public:
    DrawSquareSingleResultData(ComprehensionTestWorkPatternStatus status, ComprehensionTestAnswerResultType answerResultType,
                               DrawSquareSingleSetupData1 setupData, std::shared_ptr<const std::vector<bool>> datas)
        : m_status(std::move(status)), m_answerResultType(answerResultType), m_setupData(std::move(setupData)), m_datas(std::move(datas)) {
        if (!m_datas) m_datas = std::make_shared<const std::vector<bool>>();
    }

    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    ComprehensionTestAnswerResultType AnswerResultType() const override { return m_answerResultType; }
    const DrawSquareSingleSetupData1& SetupData() const { return m_setupData; }
    const std::vector<bool>& Datas() const { return *m_datas; }

private:
    ComprehensionTestWorkPatternStatus m_status;
    ComprehensionTestAnswerResultType m_answerResultType;
    DrawSquareSingleSetupData1 m_setupData;
    // Shared with the grid for the forced-incorrect result, which shows the painting as it stands when forced.
    std::shared_ptr<const std::vector<bool>> m_datas;
};

}  // namespace MyProject
