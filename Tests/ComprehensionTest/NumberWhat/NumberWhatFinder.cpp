// The ordinal-position levels answered from the question their controller shows.
#include "Tests/ComprehensionTest/NumberWhat/NumberWhatFinder.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/Controller/NumberWhatControllers.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberWhatFinders {

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    if (!task) return nullptr;
    const auto* controller = task->GetComponentInChildren<NumberWhatController1>(true);
    if (!controller || !controller->Question()) return nullptr;
    const std::vector<Platform::Node*> choices = Choices(task);
    if (choices.size() != controller->Question()->m_choiceNumbers.size()) return nullptr;
    for (size_t i = 0; i < choices.size(); ++i)
        if ((static_cast<int>(i) == controller->Question()->m_correctIndex) == isRight) return choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapNumber() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"NumberWhatController1", &TapNumber},
};
}  // namespace

}  // namespace MyProject::NumberWhatFinders
