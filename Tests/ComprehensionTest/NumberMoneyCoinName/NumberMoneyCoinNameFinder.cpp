// The money-name levels answered from the question their controller shows.
#include "Tests/ComprehensionTest/NumberMoneyCoinName/NumberMoneyCoinNameFinder.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/Controller/NumberMoneyCoinNameControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberMoneyCoinNameFinders {

namespace {

// The controllers that keep their own question are tried first, and the shown-thing screen is the
// fallback. The result is null for a null task or when no question is found, so callers must check
// it.
const NumberMoneyCoinName::SetupData1* Asked(Platform::Node* task) {
    if (const auto* own = ChoiceControllerFinder::AskedOf<NumberMoneyCoinName::SetupData1, NumberMoneyCoinNameController1, NumberMoneyCoinNameController5>(task))
        return own;
    // The name level runs on the shown-thing screen.
    const auto* named = task ? task->GetComponentInChildren<ShownChoiceController>(true) : nullptr;
    return named ? named->Asked<NumberMoneyCoinName::SetupData1>() : nullptr;
}

}  // namespace

// Appends the choices of whichever controller the task holds. Each list keeps its controller's
// order, because Choice matches positions here against the question's correct index. A null task
// gives an empty list.
std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    if (const auto* one = task->GetComponentInChildren<NumberMoneyCoinNameController1>(true))
        for (Platform::SpriteRenderer* picture : one->Pictures()) out.push_back(picture->GetNode());
    if (const auto* two = task->GetComponentInChildren<ShownChoiceController>(true))
        for (ChoiceButtonComponent* button : two->Choices()) out.push_back(button->GetNode());
    if (const auto* five = task->GetComponentInChildren<NumberMoneyCoinNameController5>(true))
        for (ChoiceButtonComponent* button : five->Buttons()) out.push_back(button->GetNode());
    return out;
}

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const NumberMoneyCoinName::SetupData1* asked = Asked(task);
    if (!asked) return nullptr;
    const std::vector<Platform::Node*> choices = Choices(task);
    // An index means the same choice on both sides only when the counts agree, so a screen with
    // more or fewer choices than the question yields nothing.
    if (choices.size() != asked->m_choicePatternMasters.size()) return nullptr;
    // With the correct index 1 of three, asking for the right choice gives position 1 and asking
    // for a wrong one gives position 0, the first that is not correct. A lone choice has no wrong
    // one, so that request falls through to nullptr.
    for (size_t i = 0; i < choices.size(); ++i)
        if ((static_cast<int>(i) == asked->m_correctIndex) == isRight) return choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"NumberMoneyCoinNameController1", &TapChoice},
    {"NumberMoneyCoinNameController5", &TapChoice},
};
}  // namespace

}  // namespace MyProject::NumberMoneyCoinNameFinders
