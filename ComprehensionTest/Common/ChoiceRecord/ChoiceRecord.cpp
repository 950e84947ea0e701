/*
 * Gathers what a choice screen's buttons need to answer, out of the setup data and a family's kept
 * record.
 */
#include "ComprehensionTest/Common/ChoiceRecord/ChoiceRecord.h"
#include <memory>
#include "Platform/Core/Exceptions.h"

namespace MyProject::ChoiceRecord {

ChoiceQuestionFlow::QuestionPtr FlowOf(const ComprehensionTestWorkPatternSetupData& setupData, const Kept& kept) {
    auto flow = std::make_shared<ChoiceQuestionFlow::Question>();
    flow->scene = setupData.WorkScene();
    if (!flow->scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    flow->workVoicePlayer = flow->scene->WorkVoicePlayer();
    flow->status = setupData.Status();
    flow->correctIndex = kept.m_correctIndex;
    // Status and maker are copied into the closure, so answers still work once kept is gone.
    flow->makeResult = [status = flow->status, make = kept.makeResult](bool isCorrect, int index) { return make(status, isCorrect, index); };
    return flow;
}

}  // namespace MyProject::ChoiceRecord
