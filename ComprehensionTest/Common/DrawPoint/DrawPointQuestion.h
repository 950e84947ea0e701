#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Platform/Core/Color.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointAnswer.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointComponent.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageData.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IWorkVoicePlayer;

// A question: the models in display order on one grid (one stage, or two laid on top of each other), the
// lines to draw (the model's, or the two's union, each once, the first stage's first), their colour and the
// turn of every grid (degrees).
struct DrawPointSetupData {
    std::vector<DrawPoint::DrawPointStageData> m_stageDatas;
    std::vector<DrawPoint::DrawPointStageLineData> m_stageLineDatas;
    Platform::Color m_color{1, 1, 1, 1};
    float m_angle = 0.0f;

    // The grid every model and the drawing stand on: the first model's.
    const DrawPoint::DrawPointStageData& Grid() const { return m_stageDatas.at(0); }
};

// What a result cell draws of a question: its grid, the model's lines, the turn and the colour.
struct DrawPointResultView {
    const DrawPoint::DrawPointStageData* grid = nullptr;
    const std::vector<DrawPoint::DrawPointStageLineData>* modelLines = nullptr;
    float angle = 0.0f;
    Platform::Color color{1, 1, 1, 1};
};

// A dot test's drawing as decided: the question and the lines to draw that were drawn by then, in their
// order. The one result cell reads it.
class DrawPointResultData final : public IComprehensionTestWorkPatternResultData {
public:
    DrawPointResultData(ComprehensionTestWorkPatternStatus status, ComprehensionTestAnswerResultType answerResultType, DrawPointSetupData setupData,
                        std::vector<DrawPoint::DrawPointStageLineData> drawLineDatas)
        : m_status(std::move(status)), m_answerResultType(answerResultType), m_setupData(std::move(setupData)), m_drawLineDatas(std::move(drawLineDatas)) {}

    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    ComprehensionTestAnswerResultType AnswerResultType() const override { return m_answerResultType; }
    const DrawPointSetupData& SetupData() const { return m_setupData; }
    const std::vector<DrawPoint::DrawPointStageLineData>& DrawLineDatas() const { return m_drawLineDatas; }
    // What the question showed; the overlapped shape for two models. Points into the result.
    DrawPointResultView View() const { return {&m_setupData.Grid(), &m_setupData.m_stageLineDatas, m_setupData.m_angle, m_setupData.m_color}; }

private:
    ComprehensionTestWorkPatternStatus m_status;
    ComprehensionTestAnswerResultType m_answerResultType;
    DrawPointSetupData m_setupData;
    std::vector<DrawPoint::DrawPointStageLineData> m_drawLineDatas;
};

// The level checks of the dot tests, run before a question is drawn and by the content test; each fault
// is a MasterDataException naming the table, the row and the fault.
namespace DrawPointLevelCheck {

// The level's row: present and with pattern ids.
ComprehensionTestLevelMaster LevelRow(const std::string& levelTable, const std::string& comprehensionTestId);
// The row, every id a playable stage file no wider than maxWidth columns (0: any width).
void CheckStages(const std::string& levelTable, const std::string& comprehensionTestId, int maxWidth);
// The row, every id an overlap pattern of patternTable whose two stages share a grid the screen lays out.
void CheckOverlapPatterns(const std::string& levelTable, const std::string& patternTable, const std::string& comprehensionTestId);

}  // namespace DrawPointLevelCheck

namespace DrawPointQuestions {

// A line colour not used yet in the app's run.
Platform::Color PickColor();
// 0, or a quarter turn at random when the stage asks for one.
float PickAngle(const DrawPoint::DrawPointStageData& stage);
// A stage file read; InvalidOperationException naming it when it is missing.
Platform::Task<DrawPoint::DrawPointStageData> LoadStageAsync(const Platform::Component* owner, int patternId);
// A stage of the level not asked yet in the test run, in a new colour, turned when the stage says so;
// the level checked first (CheckStages).
Platform::Task<DrawPointSetupData> CreateAsync(const Platform::Component* owner, const std::string& levelTable,
                                               const ComprehensionTestWorkPatternSetupData& setupData, int maxWidth);
// A pattern of the level not asked yet in the test run: its two stages (swapped at random when the first
// says so), their union, a new colour and the first stage's turn; the level checked first (CheckOverlapPatterns).
Platform::Task<DrawPointSetupData> CreatePairAsync(const Platform::Component* owner, const std::string& levelTable, const std::string& patternTable,
                                                   const ComprehensionTestWorkPatternSetupData& setupData);

}  // namespace DrawPointQuestions

// What one question's grid has drawn: a line reaching a dot is kept when every piece of it is a model
// line (drawn already or not), else refused and never recorded.
class DrawPointQuestion {
public:
    enum class Sound { NONE, CLIP, POCO };

    // Listens to the grid's touch: each line reaching a dot is judged; the voice stops at every hit.
    void Setup(DrawPoint::DrawPointComponent& component, std::vector<DrawPoint::DrawPointStageLineData> modelLines, Platform::Color color,
               IWorkVoicePlayer* voicePlayer, Sound sound, std::string clip = {});

    bool IsCorrect(const DrawPoint::DrawPointDot& startDot, const DrawPoint::DrawPointDot& endDot) const;
    void OnHit(DrawPoint::DrawPointDot* startDot, DrawPoint::DrawPointDot* endDot, DrawPoint::DrawPointLine* line);

    bool IsFinished() const { return m_answer.IsFinished(); }
    const std::vector<DrawPoint::DrawPointStageLineData>& ModelLines() const { return m_answer.LineDatas(); }
    // The model lines no longer remaining, in model order.
    std::vector<DrawPoint::DrawPointStageLineData> DrawnLines() const;
    // The model without its first line: the forced wrong drawing.
    std::vector<DrawPoint::DrawPointStageLineData> AllButFirst() const;
    const std::vector<DrawPoint::DrawPointLine*>& Lines() const { return m_lines; }

private:
    DrawPoint::DrawPointAnswer m_answer{{}};
    std::vector<DrawPoint::DrawPointLine*> m_lines;
    IWorkVoicePlayer* m_voicePlayer = nullptr;
    Sound m_sound = Sound::NONE;
    std::string m_clip;
};

namespace DrawPointDecide {

// The decide button's work: taps blocked until the scene took the answer (a second tap meanwhile does
// nothing); feedback(isCorrect), the answer delay, then the scene gets result(isCorrect).
Platform::Task<> RunAsync(Platform::Component* controller, IComprehensionTestWorkScene* scene, bool isCorrect,
                          std::function<void(bool isCorrect)> feedback, std::function<ComprehensionTestResultPtr(bool isCorrect)> result);

}  // namespace DrawPointDecide

}  // namespace MyProject
