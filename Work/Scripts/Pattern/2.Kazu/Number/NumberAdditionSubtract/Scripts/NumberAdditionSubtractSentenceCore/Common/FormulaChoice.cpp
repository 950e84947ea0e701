/*
 * Asks a formula question with two buttons, one right and one wrong, and judges the taps.
 * SetupAsync lets the shared screen finish first, because the right text is made from the screen's
 * numbers and symbol. It then shuffles the two texts and clones one button for each. AnswerAsync
 * compares the tapped text with m_correctText: a miss is reported to the screen and ends there,
 * while a right answer is marked, shown for a moment and passed to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/FormulaChoice.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

// Two or three numbers select the matching FormulaText overload, and one symbol serves the whole
// formula. Other counts throw, so an unsuitable wrongNumbers stops the setup before any button is
// cloned.
std::string ChoiceText(const std::vector<int>& numbers, const std::string& symbol) {
    if (numbers.size() == 2) return FormulaText(numbers[0], symbol, numbers[1]);
    if (numbers.size() == 3) return FormulaText(numbers[0], symbol, numbers[1], numbers[2]);
    throw Platform::ArgumentException("a formula button shows two or three numbers, not " + std::to_string(numbers.size()));
}

// The references are used again after the first co_await, so the caller must keep their objects
// alive until the task ends. The buttons capture this, so the FormulaChoice must stay in place as
// long as they can be tapped.
Platform::Task<> FormulaChoice::SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData,
                                           const IWorkNumberAdditionSubtractPatternMaster& formula,
                                           const IWorkNumberAdditionSubtractSentencePatternMaster& pattern, SentenceParts parts, Buttons buttons,
                                           const std::vector<int>& wrongNumbers) {
    m_owner = Platform::Ref<Platform::Component>(owner);
    Platform::Task<> screen = m_screen.SetupAsync(owner, setupData, formula, pattern, parts);
    co_await screen;
    // The owner can be destroyed while the screen is being set up; stopping here avoids cloning
    // buttons for it.
    if (!m_owner) co_return;
    std::vector<int> right = m_screen.Numbers();
    // Both buttons must show the same count of numbers. With screen numbers {3, 4, 7} and
    // wrongNumbers {3, 5}, the right button is made from {3, 4}.
    if (wrongNumbers.size() == 2) right.pop_back();
    m_correctText = ChoiceText(right, m_screen.Symbol());
    // The two texts must differ, because a tap is judged by its text alone.
    m_choices = {m_correctText, ChoiceText(wrongNumbers, m_screen.Symbol())};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    m_buttons = CloneExtensionMethods::Clone(buttons.source, static_cast<int>(m_choices.size()), buttons.column, buttons.spacing);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // Button i shows m_choices[i] and passes i back on a tap, so the list must not be
        // reordered after this loop.
        ClickableCharacterText* button = m_buttons[i];
        const int index = static_cast<int>(i);
        button->Setup(m_choices[i], [this, index, button] { AnswerAsync(index, button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    setupData.SetRowTitle({});
}

Platform::Task<> FormulaChoice::AnswerAsync(int index, ClickableCharacterText* button) {
    // Held in a local so that it lasts until the coroutine ends, through the delay and the scene's
    // answer.
    auto block = m_screen.BeginAnswer("NumberAdditionSubtractSentenceCore.FormulaChoice");
    // A copy in the coroutine frame can still be tested after the wait, when this object may be
    // gone along with its owner.
    const Platform::Ref<Platform::Component> alive = m_owner;
    const bool isCorrect = m_choices.at(static_cast<size_t>(index)) == m_correctText;
    m_screen.PlayJudged(button, isCorrect);
    if (!isCorrect) {
        m_screen.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    co_await WorkMixConst::DelayCorrectSeconds(alive.Get());
    // Nothing of this object may be touched once the owner is gone, so the check comes before
    // m_screen is used again.
    if (!alive) co_return;
    co_await m_screen.Scene()->Answer();
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
