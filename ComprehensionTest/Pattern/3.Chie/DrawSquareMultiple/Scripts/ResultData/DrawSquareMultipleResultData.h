#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "ComprehensionTest/Common/DrawSquare/PaintedGrid.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/SetupData/DrawSquareMultipleSetupData1.h"

namespace MyProject {

// A grid painted in colours as answered: the question and the colour index of each square in stage order.
class DrawSquareMultipleResultData final : public PaintedGridResult {
public:
    DrawSquareMultipleResultData(ComprehensionTestWorkPatternStatus status, ComprehensionTestAnswerResultType answerResultType,
                                 DrawSquareMultipleSetupData1 setupData, std::shared_ptr<const std::vector<int>> datas)
        : m_status(std::move(status)), m_answerResultType(answerResultType), m_setupData(std::move(setupData)), m_datas(std::move(datas)) {
        if (!m_datas) m_datas = std::make_shared<const std::vector<int>>();
    }

    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    ComprehensionTestAnswerResultType AnswerResultType() const override { return m_answerResultType; }
    const DrawSquareMultipleSetupData1& SetupData() const { return m_setupData; }
    const std::vector<int>& Datas() const { return *m_datas; }
    // Both grids unturned, every index in its palette colour (white included).
    PaintedGrid Grid() const override {
        const auto& stage = m_setupData.m_stageData;
        return {stage.Width(), stage.Height(), stage.List(), *m_datas, {m_setupData.m_colors.begin(), m_setupData.m_colors.end()}};
    }

private:
    ComprehensionTestWorkPatternStatus m_status;
    ComprehensionTestAnswerResultType m_answerResultType;
    DrawSquareMultipleSetupData1 m_setupData;
    // Shared with the grid for the forced-incorrect result, which shows the painting as it stands when forced.
    std::shared_ptr<const std::vector<int>> m_datas;
};

}  // namespace MyProject
