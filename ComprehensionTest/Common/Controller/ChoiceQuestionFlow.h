#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class IWorkVoicePlayer;

// The life of a choice question on a screen of its own: what the answer needs of the set-up, the buttons
// bound to the answer, and the answer's report.
namespace ChoiceQuestionFlow {

struct Question {
    IComprehensionTestWorkScene* scene = nullptr;
    IWorkVoicePlayer* workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus status;
    int correctIndex = 0;
    std::vector<const Platform::Component*> buttons;
    std::function<ComprehensionTestResultPtr(bool isCorrect, int index)> makeResult;
};
using QuestionPtr = std::shared_ptr<Question>;

// The record goes whole into the result of the answer. Q: Question, or a screen's own question with more
// fields.
template <class Q = Question, class T>
std::shared_ptr<Q> New(const ComprehensionTestWorkPatternSetupData& setupData, T record, int correctIndex) {
    auto question = std::make_shared<Q>();
    question->scene = setupData.WorkScene();
    if (!question->scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    question->workVoicePlayer = question->scene->WorkVoicePlayer();
    question->status = setupData.Status();
    question->correctIndex = correctIndex;
    question->makeResult = [status = question->status, record = std::move(record)](bool isCorrect, int index) -> ComprehensionTestResultPtr {
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, record, index);
    };
    return question;
}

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

// The record of a re-taken question, or nothing for a new one; a review of another record type throws.
template <class T>
std::optional<T> Review(const ComprehensionTestWorkPatternSetupData& setupData) {
    return ReviewedRecord<T>(setupData);
}

// The controller's setup data creator; NullReferenceException naming the level when the template has none.
template <class Creator>
const Creator& CreatorOf(const Platform::Ref<Creator>& creator, const char* level) {
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    return *creator.Get();
}

// A template's scale for a group of `size` (rows or columns, from 1); InvalidOperationException naming the level when the
// list has none.
float ScaleAt(const std::vector<float>& scales, int size, const char* level);

// The load checks' refusal: InvalidOperationException "<table> row <row>: <fault>".
[[noreturn]] void RefuseRow(const std::string& table, const std::string& row, const std::string& fault);

// A level's title as its template carries it: "{word}" in the text stands for the asked word, emphasised,
// and among the voices for the word's own voice.
struct Title {
    std::string m_text;
    std::vector<std::string> m_voices;
    void Show(IComprehensionTestWorkScene& scene, const std::string& word, const std::string& wordVoice) const;
    // A word read by several voices (a time: its hour, then its minute).
    void ShowSpokenBy(IComprehensionTestWorkScene& scene, const std::string& word, const std::vector<std::string>& wordVoices) const;
    PLATFORM_RECORD(Title, m_text, m_voices)
};
// The title a level row gives (of that case, for a kind whose titles go by case); throws
// InvalidOperationException naming the level for a level that is no row, or a row that gives none.
Title RowTitle(const ComprehensionTestWorkPatternSetupData& setupData, std::string_view titleCase = {});

// The answer sound, when the scene has a voice player.
void PlayAnswerSe(const QuestionPtr& question, bool isCorrect);
// The wait after the answer, then the result to the scene.
Platform::Task<> ReportAsync(const Platform::Component* controller, QuestionPtr question, bool isCorrect, int index);

// A feedback step of an answer that fails (a missing voice, a tween without its target) is logged as a warning
// naming the level and the step, and skipped, so the answer still reaches the scene.
void Feedback(const char* level, const char* step, const std::function<void()>& run);
Platform::Task<> FeedbackAsync(const char* level, const char* step, std::function<Platform::Task<>()> run);

}  // namespace ChoiceQuestionFlow

}  // namespace MyProject
