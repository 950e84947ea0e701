#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "ComprehensionTest/Common/DrawSquare/PaintedGrid.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/SetupData/DrawSquareSingleSetupData1.h"

namespace MyProject {

// A painted grid as answered: the question and the squares painted, one per cell in stage order.
class DrawSquareSingleResultData final : public PaintedGridResult {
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
    // Index 1 a square of the shape (or painted) in the question's colour, 0 an empty one.
    PaintedGrid Grid() const override {
        PaintedGrid grid{m_setupData.m_stageData.Width(), m_setupData.m_stageData.Height(), {}, {}, {std::nullopt, m_setupData.m_color}};
        for (int value : m_setupData.m_stageData.List()) grid.model.push_back(value == 1 ? 1 : 0);
        for (bool painted : *m_datas) grid.answer.push_back(painted ? 1 : 0);
        return grid;
    }

private:
    ComprehensionTestWorkPatternStatus m_status;
    ComprehensionTestAnswerResultType m_answerResultType;
    DrawSquareSingleSetupData1 m_setupData;
    // Shared with the grid for the forced-incorrect result, which shows the painting as it stands when forced.
    std::shared_ptr<const std::vector<bool>> m_datas;
};

}  // namespace MyProject
