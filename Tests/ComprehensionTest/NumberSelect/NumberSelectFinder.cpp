#include "Tests/ComprehensionTest/NumberSelect/NumberSelectFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/Controller/NumberSelectControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberSelectFinders {

Platform::Node* NumberChoice(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<NumberSelectController1>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    // The shown pictures are counted, not the record's number: a group of the wrong size shows up as no right button.
    const std::string count = std::to_string(controller->Pictures().size());
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) {
        const auto* text = button->GetNode()->GetComponentInChildren<Platform::TextMesh>();
        if (text && (std::string(text->text()) == count) == isRight) return button->GetNode();
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapNumber() {
    return {[](Platform::Node* task) { return NumberChoice(task, true); }, [](Platform::Node* task) { return NumberChoice(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"NumberSelectController1", &TapNumber},
};
}  // namespace

}  // namespace MyProject::NumberSelectFinders
