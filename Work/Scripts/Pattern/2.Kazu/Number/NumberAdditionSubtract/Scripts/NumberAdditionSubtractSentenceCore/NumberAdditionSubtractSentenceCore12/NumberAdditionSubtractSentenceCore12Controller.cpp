/*
 * Lets the child build a formula from three cards, one for each box. Setup shows the sentence,
 * works out which numbers each box may take and lays the cards with two callbacks, one testing a
 * fit and one taking a placed card. AnswerAsync gathers the placed cards in a Context shared
 * between drops, and the third card finishes the task. Boxes are numbered in formula order: left,
 * right, result.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore12/NumberAdditionSubtractSentenceCore12Controller.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceNumberCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore12Controller, NumberAdditionSubtractSentenceCore12Controller);

// The state of one task, kept alive by the drop callback and by each running AnswerAsync. A new
// setup makes a new one, so counts never carry over.
struct NumberAdditionSubtractSentenceCore12Controller::Context {
    // This makes three null pointers: 3 cannot be a pointer, so the braces mean count and value.
    // In the next line the braces list the three elements themselves.
    std::vector<DraggableNumberCard*> placed{3, nullptr};
    std::vector<int> placedNumbers{0, 0, 0};
    int count = 0;
};

// The fit test sees only a box and a number, not what is already placed. With 3+0=3 both 3s could
// go into the operand boxes, leaving the 0 for a result box that takes only 3, and the task could
// not be finished.
Limits NumberAdditionSubtractSentenceCore12Controller::RowLimits() {
    Limits limits;
    limits.formulaFault = [](const IWorkNumberAdditionSubtractPatternMaster& formula, const std::vector<int>&) {
        return SentenceNumberCards::WhyOperandZero(formula.Numbers());
    };
    return limits;
}

Platform::Task<> NumberAdditionSubtractSentenceCore12Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const SentenceProblem problem = Pick(setupData, RowLimits());
    Platform::Task<> setup = SetupAsync(setupData, *problem.formula, *problem.pattern);
    co_await setup;
}

Platform::Task<> NumberAdditionSubtractSentenceCore12Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                              const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                              const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster) {
    Platform::Task<bool> shown = SentenceNumberCards::ShowAsync(this, m_screen, setupData, formulaMaster, patternMaster,
                                                                {m_spriteRenderer.Get(), m_sentenceText.Get(), m_sentenceButton.Get()}, m_symbolText.Get());
    // When the screen was not shown, no cards are laid and no title is set.
    if (!co_await shown) co_return;
    const std::vector<SentenceNumberCards::Arrangement> arrangements = SentenceNumberCards::Arrangements(m_screen.Numbers(), m_screen.IsSubtract());

    auto context = std::make_shared<Context>();
    // The callbacks outlive this coroutine, so they hold the arrangements and the context by
    // value. For 3+2=5 either operand box takes 3 or 2, and whichever is used first leaves the
    // other for the second box.
    m_numberCards = SentenceNumberCards::Lay(
        {m_numberCardSource.Get(), m_numberCardLayoutSpacings, m_spriteRenderer.Get()}, Sorvel::EnumerableExtensionMethods::ShuffleSafe(m_screen.Numbers()),
        SentenceNumberCards::Boxes(m_dropComponents), [arrangements](int box, int number) { return SentenceNumberCards::Fits(arrangements, box, number); },
        [this, context](int box, DraggableNumberCard* card) { AnswerAsync(context, box, card).Forget(); });
    setupData.SetRowTitle({});
}

// Judges nothing itself: it treats the card it is given as right, relying on the fit test handed
// to Lay. The tap block lasts until this coroutine ends, so after the first two cards it goes at
// once, and after the third it stays through the finish.
Platform::Task<> NumberAdditionSubtractSentenceCore12Controller::AnswerAsync(std::shared_ptr<Context> context, int box, DraggableNumberCard* card) {
    auto block = m_screen.BeginAnswer("NumberAdditionSubtractSentenceCore12.Answer");
    SeTypeExtensionMethods::Play(true);
    SentenceNumberCards::Settle(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    context->placed.at(static_cast<size_t>(box)) = card;
    context->placedNumbers.at(static_cast<size_t>(box)) = card->Number();
    // The count goes up before the test: the first and second cards give 1 and 2 and return, and
    // the third gives 3 and goes on.
    if (++context->count <= 2) co_return;

    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    // Read as built: an addition whose operands went in swapped is read that way.
    const std::vector<const Platform::Component*> parts{context->placed[0], m_symbolText.Get(), context->placed[1], m_equalText.Get(), context->placed[2]};
    // The numbers come from the boxes, not from the formula row, so 2+3=5 built for a row of 3+2=5
    // is passed on as {2, 3, 5}. The parts stand in the same reading order, with the two signs
    // between the cards.
    Platform::Task<> finish = SentenceNumberCards::FinishAsync(this, m_screen, context->placedNumbers, parts);
    co_await finish;
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
