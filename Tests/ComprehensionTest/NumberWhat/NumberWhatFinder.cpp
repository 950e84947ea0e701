// The ordinal-position levels answered from the question their controller shows.
#include "Tests/ComprehensionTest/NumberWhat/NumberWhatFinder.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/Controller/NumberWhatControllers.h"
#include <string>
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberWhatFinders {

// Gives an empty list for a null task, so a caller can compare sizes without a null check of its
// own.
std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

// The buttons come from the controller rather than from the node tree, because m_correctIndex
// indexes the controller's own button list, which may run from the right.
Platform::Node* Picture(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<NumberWhatController2>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    const std::vector<ChoiceButtonComponent*>& buttons = controller->Buttons();
    const int correct = controller->Question()->m_correctIndex;
    // Two buttons are the minimum because a correct index of 0 sends the wrong tap to index 1.
    // Otherwise the wrong tap goes one back, so correct 3 gives 2. The sign test comes before the
    // cast, which would turn a negative index into a huge one.
    if (buttons.size() < 2 || correct < 0 || static_cast<size_t>(correct) >= buttons.size()) return nullptr;
    // A wrong tap takes the neighbour in counting order.
    const size_t index = isRight ? static_cast<size_t>(correct) : (correct > 0 ? static_cast<size_t>(correct) - 1 : 1);
    return buttons[index]->GetNode();
}

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    if (!task) return nullptr;
    // The picture level is recognised by its controller and handled first; what follows reads the
    // marked row's question.
    if (task->GetComponentInChildren<NumberWhatController2>(true)) return Picture(task, isRight);
    const auto* controller = task->GetComponentInChildren<NumberWhatMarkedRowController>(true);
    if (!controller || !controller->Question()) return nullptr;
    const std::vector<Platform::Node*> choices = Choices(task);
    // The correct index is usable on the buttons only while there is one button per choice number.
    // A mismatch counts as a question not yet standing.
    if (choices.size() != controller->Question()->m_choiceNumbers.size()) return nullptr;
    // The wrong button is the first one that is not correct: index 1 when the correct index is 0,
    // otherwise index 0. A question with a single choice has no wrong button and falls through to
    // nullptr.
    for (size_t i = 0; i < choices.size(); ++i)
        if ((static_cast<int>(i) == controller->Question()->m_correctIndex) == isRight) return choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapNumber() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

// The marked row: the place written where the screen holds the write core, else tapped.
WorkPlayerSupport::AnswerFinder WriteOrTapPlace() {
    WorkPlayerSupport::AnswerFinder finder;
    // The write finder is built once and kept in the lambda, while the choice between writing and
    // tapping is made per answer, from the screen then in front of the player.
    finder.answer = [write = WritePlace()](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        if (task->GetComponentInChildren<WriteFillControllerCore1>(true)) return write.answer(player, task, isRight);
        Platform::Node* choice = Choice(task, isRight);
        if (!choice) return false;
        Platform::UITestInput::Tap(choice);
        return true;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder WritePlace() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<NumberWhatMarkedRowController>(true) : nullptr;
        if (!controller || !controller->Question()) return false;
        // A wrong answer for place 4 writes 3 and for place 1 writes 2, so the written number
        // never falls to 0.
        const int correct = controller->Question()->m_correctNumber;
        // A wrong answer writes the next place.
        const int written = isRight ? correct : (correct > 1 ? correct - 1 : correct + 1);
        return WriteFillFinders::WriteAndCheck(player, task, std::to_string(written));
    };
    return finder;
}

namespace {
// One controller name covers both marked row levels, which is why its entry is the finder that
// decides between writing and tapping when it answers.
const LevelAnswerRegistration registrations[]{
    {"NumberWhatMarkedRowController", &WriteOrTapPlace},
    {"NumberWhatController2", &TapNumber},
};
}  // namespace

}  // namespace MyProject::NumberWhatFinders
