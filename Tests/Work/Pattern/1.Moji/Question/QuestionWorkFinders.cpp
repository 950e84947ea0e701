/*
 * Finds the button a test player should tap in a question task, either the right answer or a wrong
 * one. The question is recognised by the sentence on screen, which is looked up in the shipped
 * question table to get its correct answer, and the buttons are then compared with that answer.
 * Two finders share this path, one for tasks that are read and one for tasks that are heard first,
 * and the registration at the end picks between them by the played row.
 */
#include "Tests/Work/Pattern/1.Moji/Question/QuestionWorkFinders.h"

#include <string>
#include <vector>
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkQuestion1Masters.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Question/Scripts/QuestionController/QuestionController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::QuestionWorks {

namespace {
// The right answer of the question whose text the shown layout holds.
std::string RightAnswer(const std::vector<Platform::Ref<Platform::TextMesh>>& texts, const char* rowId) {
    // Only the text in the active layout is on screen; the others may hold something else and are
    // skipped. If no question matches, the result is empty.
    std::string shown;
    for (const auto& text : texts)
        if (text->GetNode()->ActiveInHierarchy()) shown = text->text();
    const auto questions = WorkQuestion1PatternMaster::LoadTableObject(WorkRows::FindShipped(rowId)->TablePath("questions"));
    for (const WorkQuestion1PatternMaster& question : *questions)
        if (question.ShownSentence() == shown) return question.Correct();
    return {};
}

Platform::Node* AnswerButton(Platform::Node* task, bool isRight, const char* rowId) {
    auto* work = task ? task->GetComponent<QuestionController>() : nullptr;
    if (!work) return nullptr;
    const std::string right = RightAnswer(work->m_sentenceTexts, rowId);
    // Without this exit an unknown question would make every labelled button pass as a wrong
    // answer.
    if (right.empty()) return nullptr;
    // Equality with the answer is compared with isRight, so one loop serves both searches: true
    // finds the matching button, false the first that differs.
    for (ClickableCharacterText* button : work->TextButtons())
        if ((button->Text()->text() == right) == isRight) return button->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder ReadAndChoose() {
    return {[](Platform::Node* task) { return AnswerButton(task, true, "question_1_1"); },
            [](Platform::Node* task) { return AnswerButton(task, false, "question_1_1"); }};
}

WorkPlayerSupport::AnswerFinder ListenAndChoose() {
    return WorkPlayerSupport::ListenThenTapFinder([](Platform::Node* task, bool isRight) { return AnswerButton(task, isRight, "question_listen_1_1"); });
}

}  // namespace MyProject::QuestionWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"QuestionController", [](const PlayedTemplate& t) {
        // The row may be null, so it is tested before it is asked; without a row the reading
        // finder is used.
        return t.row && t.row->Is("question", "heard") ? WorkAnswer{&QuestionWorks::ListenAndChoose} : WorkAnswer{&QuestionWorks::ReadAndChoose};
    }},
};
}  // namespace
}  // namespace MyProject
