#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointResultArea.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointTask.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class IWorkVoicePlayer;

// The dot screen's flow: the scene taken, the grid's touch judged against the lines to draw, decide answering
// once, the title shown and the forced results (every line, every one but the first). The screen lays its
// grids out and says its feedback.
template <class Setup, class Result>
class DrawPointControllerBase : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    // The decide button's work; taps stay blocked until the scene took the answer.
    Platform::Task<> AnswerAsync() {
        if (!m_setupData) return DrawPointDecide::RunAsync(this, nullptr, false, nullptr, nullptr);
        auto feedback = [this](bool isCorrect) { Feedback(isCorrect); };
        auto result = [this](bool isCorrect) -> ComprehensionTestResultPtr {
            return std::make_shared<const Result>(m_status, ComprehensionTestAnswerResultTypeExtensionMethods::ToAnswerResultType(isCorrect), *m_setupData,
                                                  m_question.DrawnLines());
        };
        return DrawPointDecide::RunAsync(this, m_scene, m_question.IsFinished(), std::move(feedback), std::move(result));
    }

    const std::optional<Setup>& SetupData() const { return m_setupData; }
    const DrawPointQuestion& Question() const { return m_question; }
    const std::vector<DrawPoint::DrawPointDot*>& Dots() const { return m_dots; }
    ButtonEvent* DecideButton() const { return m_decideButton.Get(); }

protected:
    // ArgumentNullException without a scene, InvalidOperationException naming what the template lacks.
    void TakeScene(const ComprehensionTestWorkPatternSetupData& setupData, bool hasItsParts) {
        m_scene = setupData.WorkScene();
        if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
        if (!hasItsParts || !m_drawPointComponent || !m_dotSource || !m_dotParent)
            throw Platform::InvalidOperationException(GetNode()->Name() + ": the template lacks its creator, grid, dots or models");
        m_workVoicePlayer = m_scene->WorkVoicePlayer();
        m_status = setupData.Status();
        m_row = setupData.HasRow() ? &setupData.Row() : nullptr;
    }
    // The grid's dots placed and judged against modelLines in the colour, decide bound, the title shown.
    ComprehensionTestWorkPatternSetupReturnData Open(const DrawPoint::DrawPointStageData& grid, const std::vector<glm::vec2>& positions,
                                                     std::vector<DrawPoint::DrawPointStageLineData> modelLines, DrawPointQuestion::Sound sound,
                                                     std::string clip = {}) {
        m_dots = DrawPoint::DrawPointTask::PlaceDots(m_dotSource.Get(), m_dotParent.Get(), grid, positions, m_setupData->m_angle);
        m_question.Setup(*m_drawPointComponent, std::move(modelLines), m_setupData->m_color, m_workVoicePlayer, sound, std::move(clip));
        const Platform::Ref<DrawPointControllerBase> self(this);
        if (ButtonEvent* decide = m_decideButton.Get()) decide->SetOnClick([self] {
            if (self) self->AnswerAsync().Forget();
        });
        // The level row's title; asked for only once the question is drawn, so a review of another record fails on its cast first.
        if (!m_row) throw Platform::InvalidOperationException(GetNode()->Name() + ": the level is no level row");
        m_scene->SetTitleText(m_row->Title().text, m_row->Title().voices);
        const auto forced = [this](ComprehensionTestAnswerResultType type, std::vector<DrawPoint::DrawPointStageLineData> lines) {
            return std::make_shared<const Result>(m_status, type, *m_setupData, std::move(lines));
        };
        return ComprehensionTestWorkPatternSetupReturnData(forced(ComprehensionTestAnswerResultType::CORRECT, m_question.ModelLines()),
                                                           forced(ComprehensionTestAnswerResultType::INCORRECT, m_question.AllButFirst()), nullptr);
    }
    // Before the answer delay: the mark, the family's tweens and the answer sound.
    virtual void Feedback(bool isCorrect) = 0;

    IWorkVoicePlayer* VoicePlayer() const { return m_workVoicePlayer; }

    Platform::Ref<DrawPoint::DrawPointComponent> m_drawPointComponent;
    Platform::Ref<DrawPoint::DrawPointDot> m_dotSource;
    Platform::Ref<Platform::Node> m_dotParent;
    Platform::Ref<ButtonEvent> m_decideButton;
    const WorkRow* m_row = nullptr;

public:
    PLATFORM_FIELDS(DrawPointControllerBase, m_drawPointComponent, m_dotSource, m_dotParent, m_decideButton)

protected:
    std::optional<Setup> m_setupData;

private:
    IComprehensionTestWorkScene* m_scene = nullptr;
    IWorkVoicePlayer* m_workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus m_status;
    DrawPointQuestion m_question;
    std::vector<DrawPoint::DrawPointDot*> m_dots;
};

}  // namespace MyProject
