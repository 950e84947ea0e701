// Answers the small-kana levels from the question their controller asks: the right choice is the one at
// its correct index, any other is wrong. The buttons are the live copies of the template's, in the order
// of the choices.
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/ComprehensionTest/Common/KanaFillFinders.h"

namespace MyProject {
namespace {

int CorrectIndex(Platform::Node* task) {
    const auto* controller = task ? task->GetComponentInChildren<KanaFillController>(true) : nullptr;
    return controller ? controller->CorrectIndex().value_or(-1) : -1;
}

Platform::Node* Pick(Platform::Node* task, bool isRight) {
    if (!task) return nullptr;
    std::vector<Platform::Node*> choices;
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) choices.push_back(button->GetNode());
    const int right = CorrectIndex(task);
    if (right < 0 || static_cast<size_t>(right) >= choices.size()) return nullptr;
    if (isRight) return choices[static_cast<size_t>(right)];
    for (size_t i = 0; i < choices.size(); ++i)
        if (static_cast<int>(i) != right) return choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Pick(task, true); }, [](Platform::Node* task) { return Pick(task, false); }};
}

}  // namespace

// Every level, on KanaFillController.
WorkPlayerSupport::AnswerFinder KanaFillFinders::CharacterSmall() { return TapChoice(); }

}  // namespace MyProject
