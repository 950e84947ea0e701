#include "Tests/ComprehensionTest/SentenceWord/SentenceWordFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"

namespace MyProject::SentenceWordFinders {

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    // The button template waits inactive; its copies are the choices, in the order they were made.
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

int CorrectIndex(Platform::Node* task) {
    // Level 1's blank, level 2's column and level 4's cards are the sentence tests' shared screens.
    SentenceChoice::ShownQuestion shown;
    return SentenceChoiceFinders::ShownOf(task, shown) ? shown.correctIndex : -1;
}

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> choices = Choices(task);
    const int right = CorrectIndex(task);
    if (right < 0 || static_cast<size_t>(right) >= choices.size()) return nullptr;
    if (isRight) return choices[static_cast<size_t>(right)];
    for (size_t i = 0; i < choices.size(); ++i)
        if (static_cast<int>(i) != right) return choices[i];
    return nullptr;
}

}  // namespace MyProject::SentenceWordFinders
