// The arithmetic levels answered from the question their controller asks and the numbers on the buttons.
#include "Tests/ComprehensionTest/NumberAddition/NumberAdditionFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/Controller/NumberAdditionControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberAdditionFinders {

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

WorkPlayerSupport::AnswerFinder TapNumber() {
    return {[](Platform::Node* task) { return NumberChoice(task, true); }, [](Platform::Node* task) { return NumberChoice(task, false); }};
}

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
        int number = asked.m_correctNumber;
        for (size_t i = 0; i < asked.m_choiceNumbers.size() && !isRight; ++i)
            if (static_cast<int>(i) != asked.m_correctIndex) number = asked.m_choiceNumbers[i];
        return WriteFillFinders::WriteAndCheck(player, task, std::to_string(number));
    };
    return finder;
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"NumberAdditionController11", &TapNumber},
    {"NumberAdditionController12", &TapNumber},
    {"NumberAdditionController13", &TapNumber},
    {"NumberAdditionController14", &WriteNumber},
    {"NumberAdditionController15", &WriteNumber},
    {"NumberAdditionController16", &TypeNumber},
    {"NumberAdditionController17", &TypeNumber},
    {"NumberAdditionUpToHundredController11", &TapNumber},
    {"NumberAdditionUpToHundredController16", &TypeNumber},
    {"NumberAdditionNumberSubtractController12", &TapNumber},
    {"NumberAdditionNumberSubtractController14", &WriteNumber},
    {"NumberAdditionNumberSubtractController16", &TypeNumber},
    {"NumberAdditionNumberSubtractController11", &TapNumber},
    {"NumberAdditionUpToHundredController12", &TapNumber},
    {"NumberAdditionNumberSubtractUpToHundredController11", &TapNumber},
    {"NumberAdditionNumberSubtractUpToHundredController12", &TapNumber},
    {"NumberAdditionNumberSubtractUpToHundredController16", &TypeNumber},
};
}  // namespace

}  // namespace MyProject::NumberAdditionFinders
