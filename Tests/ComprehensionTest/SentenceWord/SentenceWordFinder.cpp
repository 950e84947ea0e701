#include "Tests/ComprehensionTest/SentenceWord/SentenceWordFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceScreens.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceWordFinders {

namespace {

template <class Controller>
int CorrectIndexOf(Platform::Node* task) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    return controller && controller->Question() ? controller->Question()->m_correctIndex : -2;
}

}  // namespace

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    // The button template waits inactive; its copies are the choices, in the order they were made.
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

int CorrectIndex(Platform::Node* task) {
    if (const int index = CorrectIndexOf<SentenceWord::Controller1>(task); index != -2) return index;
    // Level 2's column and level 4's cards are the sentence tests' shared screens.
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

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

namespace {
// Every family's levels run on these screens.
const LevelAnswerRegistration registrations[]{
    {"SentenceWordController1", &TapChoice},
};
}  // namespace

}  // namespace MyProject::SentenceWordFinders
