// The shown-thing screen's levels answered from the right index the screen judges by.
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceScreen.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::ShownChoiceFinders {

namespace {

// Returns the first button whose being right matches isRight: with correct index 0, right gives
// button 0 and wrong gives button 1. The result is nullptr without a task, a controller or a
// correct index, and for a wrong answer when the right button is the only one.
Platform::Node* Button(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<ShownChoiceController>(true) : nullptr;
    if (!controller || controller->CorrectIndex() < 0) return nullptr;
    const auto& buttons = controller->Choices();
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == controller->CorrectIndex()) == isRight) return buttons[i]->GetNode();
    return nullptr;
}

// Both finders look the controller up when called, so they follow the question then on screen.
WorkPlayerSupport::AnswerFinder TapButton() {
    return {[](Platform::Node* task) { return Button(task, true); }, [](Platform::Node* task) { return Button(task, false); }};
}

const LevelAnswerRegistration registrations[]{{"ShownChoiceController", &TapButton}};

}  // namespace

}  // namespace MyProject::ShownChoiceFinders
