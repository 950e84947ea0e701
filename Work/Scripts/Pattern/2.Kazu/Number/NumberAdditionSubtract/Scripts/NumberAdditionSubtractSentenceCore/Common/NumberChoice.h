#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceScreen.h"

namespace Platform {
class Node;
}

namespace MyProject {

class NumberButton;

namespace NumberAdditionSubtractSentenceCore {

// The formula with one number shown as "?" and up to three number buttons for it (cores 3 and 6).
// Every tap reads its number; the right one fills the "?" and the formula is read out.
class NumberChoice {
public:
    // The numbers a wrong choice may take: single digits from 1. Past ten (the later missions' sums)
    // that would leave one or two buttons, a choice that answers itself, so there the neighbours run
    // up to the task range's 20.
    static constexpr int kSmallest = 1;
    static constexpr int kLargest = 9;
    static constexpr int kLargestPastTen = 20;

    struct Formula {
        Platform::TextMesh* left = nullptr;
        Platform::TextMesh* symbol = nullptr;
        Platform::TextMesh* right = nullptr;
        Platform::TextMesh* equal = nullptr;  // null: the formula ends at the right number
        Platform::TextMesh* question = nullptr;
    };
    struct Buttons {
        NumberButton* source = nullptr;
        float spacing = 3.25f;
        int column = 1;
    };

    // The numbers from correct - 2 to correct + 2 within the range, without the correct one.
    static std::vector<int> Candidates(int correct);
    // Two of the candidates at random (all when fewer) and the correct number, shuffled.
    static std::vector<int> Choices(int correct);

    // readOut: the parts read out after the right answer, in order (three: left, symbol, right; five:
    // through the result).
    Platform::Task<> SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formula,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& pattern, SentenceParts parts, Formula texts, Buttons buttons,
                                int correct, std::vector<Platform::TextMesh*> readOut);

    const SentenceScreen& Screen() const { return m_screen; }
    int Correct() const { return m_correct; }
    const std::vector<int>& ChoiceNumbers() const { return m_choices; }

private:
    Platform::Task<> AnswerAsync(int index, NumberButton* button);

    Platform::Ref<Platform::Component> m_owner;
    SentenceScreen m_screen;
    Formula m_texts;
    int m_correct = 0;
    std::vector<int> m_choices;
    std::vector<Platform::TextMesh*> m_readOut;
};

}  // namespace NumberAdditionSubtractSentenceCore
}  // namespace MyProject
