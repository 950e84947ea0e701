#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

// What a choice question keeps for its answer, and the answer's steps every choice screen shares: the buttons
// bound to the answer, the sound and the mark, then the delay and the report to the scene.
namespace MyProject::ChoiceAnswerSteps {

struct Question : ChoiceQuestionHost {
    std::vector<const Platform::Component*> buttons;
    std::function<ComprehensionTestResultPtr(bool isCorrect, int index)> result;
    std::function<ComprehensionTestWorkPatternSetupReturnData()> forced;

    // The host, and the record's result and forced results over its choices.
    template <class Record, class Choices>
    void Keep(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, const Choices& choices) {
        TakeHost(setupData);
        const ComprehensionTestWorkPatternStatus kept = status;
        result = [kept, record](bool isCorrect, int index) -> ComprehensionTestResultPtr {
            return ChoiceIndexResultDataCreator::Create(kept, isCorrect, record, index);
        };
        const int count = static_cast<int>(choices.size());
        forced = [kept, record, count] { return ChoiceIndexResultDataCreator::Create(kept, record, record.m_correctIndex, count); };
    }
};

template <class T>
T* Required(const Platform::Ref<T>& ref, const std::string& what) {
    if (!ref) throw Platform::NullReferenceException("no " + what);
    return ref.Get();
}

using ChoiceQuestionFlow::Targets;

// Each button answers with its index; a preview host takes no answers.
template <class Controller, class Q, class Answer>
void BindAnswers(Controller* controller, const std::shared_ptr<Q>& question, Answer answer) {
    if (question->scene->IsPreview()) return;
    Platform::Ref<Controller> self(controller);
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(question->buttons[i], [self, question, answer, index] {
            if (self) answer(self.Get(), question, index).Forget();
        });
    }
}

inline void AnswerSe(const std::string& family, const Question& question, bool isCorrect) {
    AnswerFeedback::Step(family, "answer sound", [&] {
        if (IWorkVoicePlayer* player = question.workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    });
}

inline void Icon(const std::string& family, const Platform::Component* button, bool isCorrect) {
    AnswerFeedback::Step(family, "answer icon", [&] { ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect); });
}

// The answer delay, then the report; nothing once the controller has gone.
inline Platform::Task<> ReportAsync(Platform::Component* controller, std::shared_ptr<Question> question, bool isCorrect, int index) {
    Platform::Ref<Platform::Component> self(controller);
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(controller, isCorrect);
    if (!self) co_return;
    co_await question->scene->Answer(isCorrect, question->result(isCorrect, index), nullptr);
}

// A drawer's question (a Drawn with a question and its right index) over a family's record: the question keeps
// the record for the result.
template <class Drawn, class Record, class Choices>
Drawn KeptDrawn(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record, const Choices& choices) {
    Drawn drawn;
    drawn.question = std::make_shared<Question>();
    drawn.question->Keep(setupData, record, choices);
    drawn.correctIndex = record.m_correctIndex;
    return drawn;
}

}  // namespace MyProject::ChoiceAnswerSteps
