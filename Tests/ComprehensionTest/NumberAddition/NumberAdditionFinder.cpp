// The arithmetic levels answered from the question their controller asks and the numbers on the buttons.
#include "Tests/ComprehensionTest/NumberAddition/NumberAdditionFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/Controller/NumberAdditionControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberAdditionFinders {

// Labels are compared as text with the decimal form of the correct number, and the first button
// whose match equals isRight wins. With 7 asked and buttons 6, 7, 8, right gives the 7 and wrong
// gives the 6. A button without a label is passed over. The result is null when the task,
// controller, question or a fitting button is missing, so callers must check it.
Platform::Node* NumberChoice(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<NumberAdditionTest::Controller>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    const std::string asked = std::to_string(controller->Question()->m_correctNumber);
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) {
        const auto* text = button->GetNode()->GetComponentInChildren<Platform::TextMesh>();
        if (text && (std::string(text->text()) == asked) == isRight) return button->GetNode();
    }
    return nullptr;
}

// The number is looked up through the lambda from the task passed in, so one finder serves
// successive questions. -1 stands for no question.
WorkPlayerSupport::AnswerFinder TypeNumber() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) {
        const auto* controller = task ? task->GetComponentInChildren<NumberAdditionTest::Controller>(true) : nullptr;
        return controller && controller->Question() ? controller->Question()->m_correctNumber : -1;
    });
}

WorkPlayerSupport::AnswerFinder WriteNumber() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<NumberAdditionTest::Controller>(true) : nullptr;
        if (!controller || !controller->Question()) return false;
        const NumberAdditionTest::SetupData1& asked = *controller->Question();
        // The sum is the starting value and stays when isRight is set, because the loop condition
        // then fails at once. For a wrong answer the last candidate off the correct index remains:
        // {6, 7, 8} with index 1 passes through 6 and ends at 8.
        int number = asked.m_correctNumber;
        for (size_t i = 0; i < asked.m_choiceNumbers.size() && !isRight; ++i)
            if (static_cast<int>(i) != asked.m_correctIndex) number = asked.m_choiceNumbers[i];
        return WriteFillFinders::WriteAndCheck(player, task, std::to_string(number));
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder AnyInput() {
    WorkPlayerSupport::AnswerFinder finder;
    // Both finders are built once and captured by value, so they live as long as this answer does.
    // The order decides: keypad first, then the write core, and buttons only when neither is
    // found.
    finder.answer = [type = TypeNumber(), write = WriteNumber()](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task) return false;
        if (task->GetComponentInChildren<NumberKeypad>(false)) return type.answer(player, task, isRight);
        if (task->GetComponentInChildren<WriteFillControllerCore1>(true)) return write.answer(player, task, isRight);
        Platform::Node* button = NumberChoice(task, isRight);
        if (!button) return false;
        Platform::UITestInput::Tap(button);
        return true;
    };
    return finder;
}

namespace {
// Both controllers share AnyInput because the kind of input is read from the task when it is
// answered, not from the controller's name.
const LevelAnswerRegistration registrations[]{
    {"NumberAdditionPanelController", &AnyInput},
    {"NumberAdditionFormulaController", &AnyInput},
};
}  // namespace

}  // namespace MyProject::NumberAdditionFinders
