#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"

namespace MyProject::ChoiceQuestionFlow {

void PlayAnswerSe(const QuestionPtr& question, bool isCorrect) {
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
}

Platform::Task<> ReportAsync(const Platform::Component* controller, QuestionPtr question, bool isCorrect, int index) {
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(controller, isCorrect);
    co_await question->scene->Answer(isCorrect, question->makeResult(isCorrect, index), nullptr);
}

}  // namespace MyProject::ChoiceQuestionFlow
