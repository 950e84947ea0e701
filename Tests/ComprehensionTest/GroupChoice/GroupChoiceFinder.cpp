// The group screen's levels answered from the right index the screen judges by.
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::GroupChoiceFinders {

namespace {

// Gives null without a task, without a controller or while the right index is negative. A wrong
// answer is the first button that is not the right one: button 1 if the right index is 0,
// otherwise button 0.
Platform::Node* Group(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<GroupChoiceController>(true) : nullptr;
    if (!controller || controller->CorrectIndex() < 0) return nullptr;
    const auto& buttons = controller->Choices();
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == controller->CorrectIndex()) == isRight) return buttons[i]->GetNode();
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapGroup() {
    return {[](Platform::Node* task) { return Group(task, true); }, [](Platform::Node* task) { return Group(task, false); }};
}

// Nothing refers to this array; constructing it at program start is what registers the finder
// under the controller's name.
const LevelAnswerRegistration registrations[]{{"GroupChoiceController", &TapGroup}};

}  // namespace

}  // namespace MyProject::GroupChoiceFinders
