/*
 * Finds, below a question's node, a button that answers it right or wrong, so a caller can tap it.
 * Both finders read the question from its controller and return nullptr when the node is null, the
 * controller or the question is missing, or no button fits. TapNumber and TapGroup each wrap one
 * finder into a pair of functions, the right answer first and the wrong one second. The
 * registration array ties a controller's name to such a pair.
 */
#include "Tests/ComprehensionTest/NumberSelect/NumberSelectFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/Controller/NumberSelectControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberSelectFinders {

Platform::Node* NumberChoice(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<NumberSelectController1>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    // The shown pictures are counted, not the record's number: a group of the
    // wrong size shows up as no right button.
    const std::string count = std::to_string(controller->Pictures().size());
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) {
        const auto* text = button->GetNode()->GetComponentInChildren<Platform::TextMesh>();
        // With isRight false this returns the first button whose label differs from the count. A
        // button without a text is skipped both ways.
        if (text && (std::string(text->text()) == count) == isRight) return button->GetNode();
    }
    return nullptr;
}

Platform::Node* GroupChoice(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<GroupChoiceController>(true) : nullptr;
    const NumberSelect::SetupData1* asked = controller ? controller->Asked<NumberSelect::SetupData1>() : nullptr;
    if (!asked) return nullptr;
    const bool labelled = controller->Labelled();
    for (MultipleSpriteChoiceButton* button : controller->Buttons()) {
        const int shown = static_cast<int>(button->SpriteRenderers().size());
        bool matches = shown == asked->m_correctNumber;
        if (labelled) {
            // The true label is the one that says its group's size.
            const auto* text = button->GetNode()->GetComponentInChildren<Platform::TextMesh>();
            // A labelled button without a text never matches, so it can come back as the wrong
            // answer but not as the right one.
            matches = text && std::string(text->text()) == std::to_string(shown);
        }
        if (matches == isRight) return button->GetNode();
    }
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapNumber() {
    return {[](Platform::Node* task) { return NumberChoice(task, true); }, [](Platform::Node* task) { return NumberChoice(task, false); }};
}

WorkPlayerSupport::AnswerFinder TapGroup() {
    return {[](Platform::Node* task) { return GroupChoice(task, true); }, [](Platform::Node* task) { return GroupChoice(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"NumberSelectController1", &TapNumber},
};
}  // namespace

}  // namespace MyProject::NumberSelectFinders
