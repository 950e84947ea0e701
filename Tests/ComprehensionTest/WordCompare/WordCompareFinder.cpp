// The opposite-word levels answered from the question their controller asks and the words on the buttons.
#include "Tests/ComprehensionTest/WordCompare/WordCompareFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/Controller/WordCompareControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::WordCompareFinders {

namespace {

template <class Controller>
const Controller* ControllerOf(Platform::Node* task) {
    // A null task gives null, so the finders below need only one check for "no task" and "another
    // level's screen".
    return task ? task->GetComponentInChildren<Controller>(true) : nullptr;
}

// A button without a text gives an empty string, which then simply counts as not being the
// opposite.
std::string TextOf(Platform::Node* button) {
    const auto* text = button->GetComponentInChildren<Platform::TextMesh>();
    return text ? std::string(text->text()) : std::string();
}

}  // namespace

// One loop serves both searches by comparing the match with isRight. With the opposite ちいさい, a
// button ながい gives false, which equals isRight == false, so it is returned as a wrong choice. The
// first fitting button wins; null means no controller, no question yet or no such button.
Platform::Node* WordChoice(Platform::Node* task, bool isRight) {
    const auto* controller = ControllerOf<WordCompareController1>(task);
    if (!controller || !controller->Question()) return nullptr;
    const auto& asked = *controller->Question();
    const std::string opposite = asked.m_patternMaster->CorrectWord();
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false))
        if ((TextOf(button->GetNode()) == opposite) == isRight) return button->GetNode();
    return nullptr;
}

// Judges each button by its own words, without using the question's right index, so the finder
// does not depend on the order of the buttons.
Platform::Node* PairChoice(Platform::Node* task, bool isRight) {
    const auto* controller = ControllerOf<WordCompareController2>(task);
    if (!controller || !controller->Question()) return nullptr;
    for (WordCompare::ChoiceButton* button : task->GetComponentsInChildren<WordCompare::ChoiceButton>(false)) {
        const auto& texts = button->WordTexts();
        // Both texts are read below, so a button that lacks one is passed over.
        if (texts.size() < 2 || !texts[0] || !texts[1]) continue;
        // A button is right when its second word is its own word's opposite.
        const std::string word(texts[0]->text());
        const std::string second(texts[1]->text());
        // The button's first word picks its row among those of the question, and the row's
        // opposite then decides about the second word. A button whose first word is in no row
        // matches neither search.
        for (const auto* row : controller->Question()->m_patternMasters)
            if (row->Word() == word && (row->CorrectWord() == second) == isRight) return button->GetNode();
    }
    return nullptr;
}

// The right finder comes first, the wrong one second; swapping them would turn the answers round.
WorkPlayerSupport::AnswerFinder TapWord() {
    return {[](Platform::Node* task) { return WordChoice(task, true); }, [](Platform::Node* task) { return WordChoice(task, false); }};
}

WorkPlayerSupport::AnswerFinder TapPair() {
    return {[](Platform::Node* task) { return PairChoice(task, true); }, [](Platform::Node* task) { return PairChoice(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"WordCompareController1", &TapWord},
    {"WordCompareController2", &TapPair},
};
}  // namespace

}  // namespace MyProject::WordCompareFinders
