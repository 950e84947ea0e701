// The larger-number levels answered from the question their controller shows.
#include "Tests/ComprehensionTest/NumberLarge/NumberLargeFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/Controller/NumberLargeControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberLargeFinders {

namespace {

// Both controller types are offered because the tap and writing levels keep the same setup data.
// The callers below take null as a task with no question to answer.
const NumberLarge::SetupData1* Asked(Platform::Node* task) {
    return ChoiceControllerFinder::AskedOf<NumberLarge::SetupData1, NumberLargeChoiceController, NumberLargeController5_1>(task);
}

}  // namespace

// The order matters: Choice pairs the button at index i with the number at the same index of
// m_choiceNumbers.
std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const NumberLarge::SetupData1* asked = Asked(task);
    if (!asked) return nullptr;
    const std::vector<Platform::Node*> choices = Choices(task);
    // With unequal counts an index would no longer name the same number in both lists, so no
    // button is given.
    if (choices.size() != asked->m_choiceNumbers.size()) return nullptr;
    // With correct index 1 of three, isRight true gives button 1 and false gives button 0, the
    // first that differs. A single choice has no wrong button, so false then gives null.
    for (size_t i = 0; i < choices.size(); ++i)
        if ((static_cast<int>(i) == asked->m_correctIndex) == isRight) return choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapNumber() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

WorkPlayerSupport::AnswerFinder WriteNumber() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const NumberLarge::SetupData1* asked = Asked(task);
        if (!asked) return false;
        std::string number;
        // Same pairing as in Choice. The loop ends once number is filled, so a wrong answer is the
        // first number that is not the correct one.
        for (size_t i = 0; i < asked->m_choiceNumbers.size() && number.empty(); ++i)
            if ((static_cast<int>(i) == asked->m_correctIndex) == isRight) number = std::to_string(asked->m_choiceNumbers[i]);
        return WriteFillFinders::WriteAndCheck(player, task, number);
    };
    return finder;
}

namespace {
// The controller names are plain strings that the compiler does not tie to the classes, so
// renaming a controller means changing its entry here too.
const LevelAnswerRegistration registrations[]{
    {"NumberLargeChoiceController", &TapNumber},
    {"NumberLargeController5_1", &WriteNumber},
};
}  // namespace

}  // namespace MyProject::NumberLargeFinders
