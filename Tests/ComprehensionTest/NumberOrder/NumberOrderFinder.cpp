// The number-order levels answered from the question their controller asks and the numbers on the buttons.
#include "Tests/ComprehensionTest/NumberOrder/NumberOrderFinder.h"
#include <string>
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Controller/NumberOrderControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberOrderFinders {

// Both answers come from one scan of the buttons, compared with the hidden number as text. Null
// comes back without a task, a controller or a question, and when no button fits.
Platform::Node* NumberChoice(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<NumberOrderGapController>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    const std::string hidden = std::to_string(controller->Question()->m_correctNumber);
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) {
        const auto* text = button->GetNode()->GetComponentInChildren<Platform::TextMesh>();
        // The first fitting button wins. With 16 hidden and buttons 7, 16 and 5, right gives the
        // second button and wrong gives the first. A button without a label is passed over in both
        // cases.
        if (text && (std::string(text->text()) == hidden) == isRight) return button->GetNode();
    }
    return nullptr;
}

Platform::Node* WrongNumber(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<NumberOrderController2>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    const auto buttons = task->GetComponentsInChildren<ChoiceButtonComponent>(false);
    // Here the correct index is a place in the shown sequence, the one holding the number that
    // breaks the order. With 5, right gives button 5 and wrong gives button 0.
    const int wrongAt = controller->Question()->m_correctIndex;
    // The buttons stand in the order of the sequence.
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == wrongAt) == isRight) return buttons[i]->GetNode();
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapWrongNumber() {
    return {[](Platform::Node* task) { return WrongNumber(task, true); }, [](Platform::Node* task) { return WrongNumber(task, false); }};
}

// The whole list of labels is compared, order included, because a disturbed sequence can hold the
// same numbers as the stored one with two of them swapped.
Platform::Node* SequenceChoice(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<NumberOrderController4>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    std::vector<std::string> stored;
    // The numbers become text so that they compare directly with the labels read from the buttons.
    for (const int n : controller->Question()->m_patternMaster->Numbers()) stored.push_back(std::to_string(n));
    // Read off the screen: the button whose numbers are the stored sequence.
    for (NumberOrder::ChoiceButton* button : task->GetComponentsInChildren<NumberOrder::ChoiceButton>(false)) {
        std::vector<std::string> shown;
        for (const Platform::TextMesh* text : button->NumberTexts()) shown.emplace_back(text->text());
        if ((shown == stored) == isRight) return button->GetNode();
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapSequence() {
    return {[](Platform::Node* task) { return SequenceChoice(task, true); }, [](Platform::Node* task) { return SequenceChoice(task, false); }};
}

WorkPlayerSupport::AnswerFinder TapNumber() {
    return {[](Platform::Node* task) { return NumberChoice(task, true); }, [](Platform::Node* task) { return NumberChoice(task, false); }};
}

WorkPlayerSupport::AnswerFinder WriteNumber() {
    WorkPlayerSupport::AnswerFinder finder;
    // Returns false without writing when the task, the controller or the question is absent.
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<NumberOrderGapController>(true) : nullptr;
        if (!controller || !controller->Question()) return false;
        const auto& asked = *controller->Question();
        // A wrong answer writes another candidate.
        const size_t other = static_cast<size_t>(asked.m_correctIndex == 0 ? 1 : 0);
        // With candidates 7, 16, 5 and correct index 1, a wrong answer writes 7; with correct
        // index 0 it writes the candidate at 1. A wrong answer therefore needs at least two
        // candidates, as at() throws beyond the end.
        const int written = isRight ? asked.m_correctNumber : asked.m_choiceNumbers.at(other);
        return WriteFillFinders::WriteAndCheck(player, task, std::to_string(written));
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder TypeNumber() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) {
        const auto* controller = task ? task->GetComponentInChildren<NumberOrderGapController>(true) : nullptr;
        // -1 stands for no question, since this callback has to return a number either way.
        return controller && controller->Question() ? controller->Question()->m_correctNumber : -1;
    });
}

WorkPlayerSupport::AnswerFinder FillGap() {
    WorkPlayerSupport::AnswerFinder finder;
    // The two finders are built once and captured by value; the input is chosen at each answer,
    // from the components found under the task.
    finder.answer = [write = WriteNumber(), type = TypeNumber()](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        if (task->GetComponentInChildren<WriteFillControllerCore1>(true)) return write.answer(player, task, isRight);
        if (task->GetComponentInChildren<NumberKeypad>(true)) return type.answer(player, task, isRight);
        // Neither a writing core nor a keypad was found, so the gap is answered by a button.
        Platform::Node* choice = NumberChoice(task, isRight);
        if (!choice) return false;
        // True means that a button was found and tapped, not that the answer was judged right.
        Platform::UITestInput::Tap(choice);
        return true;
    };
    return finder;
}

namespace {
// The keys are controller names. One entry serves the written, typed and tapped gap levels because
// they share the gap controller and FillGap tells them apart.
const LevelAnswerRegistration registrations[]{
    {"NumberOrderGapController", &FillGap},
    {"NumberOrderController2", &TapWrongNumber},
    {"NumberOrderController4", &TapSequence},
};
}  // namespace

}  // namespace MyProject::NumberOrderFinders
