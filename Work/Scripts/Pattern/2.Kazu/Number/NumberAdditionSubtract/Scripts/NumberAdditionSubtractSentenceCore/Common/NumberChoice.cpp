/*
 * Runs a one-question screen: the formula shows a gap, number buttons offer values for it, and a
 * tap is judged against the stored right number. SetupAsync stores its arguments, lets m_screen
 * prepare the sentence, then writes the formula texts and lays out one button per choice. Each
 * button starts AnswerAsync with its position in m_choices, so that list must keep its order while
 * the buttons exist. A wrong tap ends there, while the right one fills the gap, has the formula
 * read out and tells the scene the task is solved.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/NumberChoice.h"

#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberAdditionSubtractTweenCorrect.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

// The window is two either side, cut to the allowed range. For 5 it gives 3, 4, 6, 7; for 9 only
// 7, 8, as the limit is 9; for 1 only 2, 3. The limit changes above ten, not at ten: 10 still
// gives 8, 9, while 11 gives 9, 10, 12, 13.
std::vector<int> NumberChoice::Candidates(int correct) {
    std::vector<int> out;
    const int largest = correct > 10 ? kLargestPastTen : kLargest;
    for (int n = correct - 2; n <= correct + 2; ++n)
        if (n != correct && n >= kSmallest && n <= largest) out.push_back(n);
    return out;
}

std::vector<int> NumberChoice::Choices(int correct) {
    // Two wrong numbers at most, then the right one, shuffled.
    return Sorvel::EnumerableExtensionMethods::RandomElements2(Candidates(correct), correct, 3);
}

Platform::Task<> NumberChoice::SetupAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData,
                                          const IWorkNumberAdditionSubtractPatternMaster& formula,
                                          const IWorkNumberAdditionSubtractSentencePatternMaster& pattern, SentenceParts parts, Formula texts,
                                          Buttons buttons, int correct, std::vector<Platform::TextMesh*> readOut) {
    // The members are filled before the first wait because the button callbacks read them later.
    // setupData is a reference used again after the wait, so the caller must keep it alive until
    // this task ends.
    m_owner = Platform::Ref<Platform::Component>(owner);
    m_texts = texts;
    m_correct = correct;
    m_readOut = std::move(readOut);
    Platform::Task<> screen = m_screen.SetupAsync(owner, setupData, formula, pattern, parts);
    co_await screen;
    // The owner can go away during the wait, and from here on the texts and buttons are touched.
    if (!m_owner) co_return;
    m_texts.symbol->SetText(m_screen.Symbol());
    Sorvel::TextExtensionMethods::SetText(m_texts.left, m_screen.Numbers()[0]);
    Sorvel::TextExtensionMethods::SetText(m_texts.right, m_screen.Numbers()[1]);
    m_choices = Choices(correct);

    const std::vector<NumberButton*> clones =
        CloneExtensionMethods::Clone(buttons.source, static_cast<int>(m_choices.size()), buttons.column, buttons.spacing);
    for (size_t i = 0; i < clones.size(); ++i) {
        NumberButton* button = clones[i];
        const int index = static_cast<int>(i);
        // The callback captures index and button by value, as both are locals of the loop. Nothing
        // awaits the answer task, so it is started and let go.
        button->Setup(m_choices[i], [this, index, button] { AnswerAsync(index, button).Forget(); });
    }
    NumberButtonExtensionMethods::SetColorAtRandom(std::vector<const Platform::Component*>(clones.begin(), clones.end()));
    TweenSequenceInExtensionMethods::TweenSequenceIn(clones);
    setupData.SetRowTitle({});
}

Platform::Task<> NumberChoice::AnswerAsync(int index, NumberButton* button) {
    // The returned value stays in the coroutine's frame, so it is held through every wait below
    // and released when the method returns, at once after a wrong tap.
    auto block = m_screen.BeginAnswer("NumberAdditionSubtractSentenceCore.NumberChoice");
    // A local copy, so the checks after each wait need no member of this object.
    const Platform::Ref<Platform::Component> alive = m_owner;
    const int number = m_choices.at(static_cast<size_t>(index));
    VoiceUtils::Play(alive.Get(), number, m_screen.Scene());
    const bool isCorrect = number == m_correct;
    m_screen.PlayJudged(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_texts.question, isCorrect);
    // A miss leaves the "?" text and the choices as they were.
    if (!isCorrect) {
        m_screen.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    Sorvel::TextExtensionMethods::SetText(m_texts.question, m_correct);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_texts.question);
    SetColorComponentExtensionMethods::MarkAsRed2(m_texts.question);
    co_await WorkMixConst::DelayCorrectSeconds(alive.Get());
    if (!alive) co_return;
    const std::vector<const Platform::Component*> parts(m_readOut.begin(), m_readOut.end());
    Platform::Task<> readOut = NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(alive.Get(), m_screen.IsSubtract(), m_screen.Scene(), m_screen.Numbers(), parts);
    co_await readOut;
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(alive.Get());
    if (!alive) co_return;
    co_await m_screen.Scene()->Answer();
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
