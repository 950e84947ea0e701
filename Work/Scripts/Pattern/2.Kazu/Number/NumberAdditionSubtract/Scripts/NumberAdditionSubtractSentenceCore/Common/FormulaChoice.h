#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceScreen.h"

namespace MyProject {

class ClickableCharacterText;

namespace NumberAdditionSubtractSentenceCore {

// The two formula buttons of cores 1 and 11: the formula row and one wrong formula, shuffled, the
// child taps the one that fits the sentence. A button is right when its text is the formula row's, so
// a wrong formula the caller made equal to it is right as well.
class FormulaChoice {
public:
    struct Buttons {
        ClickableCharacterText* source = nullptr;
        float spacing = 0;
        int column = 2;
    };
    // wrongNumbers: (left, right), or (left, right, result) for a formula with its result.
    Platform::Task<> SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formula,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& pattern, SentenceParts parts, Buttons buttons,
                                const std::vector<int>& wrongNumbers);

    const SentenceScreen& Screen() const { return m_screen; }
    const std::vector<std::string>& Choices() const { return m_choices; }
    const std::string& CorrectText() const { return m_correctText; }
    const std::vector<ClickableCharacterText*>& AnswerButtons() const { return m_buttons; }

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    Platform::Ref<Platform::Component> m_owner;
    SentenceScreen m_screen;
    std::vector<std::string> m_choices;
    std::string m_correctText;
    std::vector<ClickableCharacterText*> m_buttons;
};

// The text of a formula as its button shows it, with the result when `numbers` has three.
std::string ChoiceText(const std::vector<int>& numbers, const std::string& symbol);

}  // namespace NumberAdditionSubtractSentenceCore
}  // namespace MyProject
