/*
 * Runs a sentence task in which one operand of a formula is covered by a drop box and must be
 * filled with a number card. The one-argument SetupAsync picks a problem under RowLimits and hands
 * it to the longer overload, which chooses the hidden operand, shows the sentence, fills in both
 * numbers and lays out the cards. The callback given to the cards then starts AnswerAsync, which
 * finishes the screen. The chosen operand index travels from setup to answer in a shared Context.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore7/NumberAdditionSubtractSentenceCore7Controller.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceNumberCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore7Controller, NumberAdditionSubtractSentenceCore7Controller);

// hideIndex is 0 for the left operand and 1 for the right, the same order as the formula's numbers
// and the drop boxes. It sits behind a shared_ptr because the card callback still needs it after
// the setup coroutine's frame is gone.
struct NumberAdditionSubtractSentenceCore7Controller::Context {
    int hideIndex = 0;
};

Limits NumberAdditionSubtractSentenceCore7Controller::RowLimits() {
    Limits limits;
    // The fault text comes from the same helper family that later draws the cards, so a formula
    // that cannot give a second card is turned down at the pick. The vector argument plays no part
    // in the decision.
    limits.formulaFault = [](const IWorkNumberAdditionSubtractPatternMaster& formula, const std::vector<int>&) {
        return SentenceNumberCards::WhyNoSecondCard(formula.Numbers());
    };
    return limits;
}

Platform::Task<> NumberAdditionSubtractSentenceCore7Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const SentenceProblem problem = Pick(setupData, RowLimits());
    // The longer overload takes its arguments by reference, and hideIndexes is a member of
    // problem. Awaiting it here keeps problem alive until setup has ended.
    Platform::Task<> setup = SetupAsync(setupData, *problem.formula, *problem.pattern, problem.hideIndexes);
    co_await setup;
}

Platform::Task<> NumberAdditionSubtractSentenceCore7Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                             const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                             const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster,
                                                                             const std::vector<int>& hideIndexes) {
    auto context = std::make_shared<Context>();
    // With {0, 1} either operand may be hidden; with {1} it is the right one each time.
    context->hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(hideIndexes);
    const std::vector<int> numbers = formulaMaster.Numbers();
    // at() throws when the screen has fewer boxes than the index needs, so m_dropComponents has to
    // list the left box first and the right one second.
    DropComponent* box = m_dropComponents.at(static_cast<size_t>(context->hideIndex)).Get();
    const int hidden = numbers.at(static_cast<size_t>(context->hideIndex));
    // Every box is switched off before the chosen one is switched on, so the result does not
    // depend on which boxes were active before.
    for (const auto& each : m_dropComponents) each->GetNode()->SetActive(false);
    box->GetNode()->SetActive(true);
    // Drawn before anything loads: a formula with one number only fails here.
    const std::vector<int> cardNumbers = SentenceNumberCards::HiddenAndOtherNumbers(numbers, context->hideIndex);

    Platform::Task<bool> shown = SentenceNumberCards::ShowAsync(this, m_screen, setupData, formulaMaster, patternMaster,
                                                                {m_spriteRenderer.Get(), m_sentenceText.Get(), m_sentenceButton.Get()}, m_symbolText.Get());
    // On false the method stops here: no numbers or dots are set, no cards are laid and the row
    // title is not set.
    if (!co_await shown) co_return;
    // The hidden operand's number stands under its box too.
    m_leftNumberText->SetText(std::to_string(formulaMaster.FirstNumber()));
    m_rightNumberText->SetText(std::to_string(formulaMaster.SecondNumber()));
    m_leftNumberDotLayout->Setup(formulaMaster.FirstNumber());
    m_rightNumberDotLayout->Setup(formulaMaster.SecondNumber());

    // Only the active box is passed, so its position in the list is 0 whichever operand it covers.
    // A card is right by its number: for 3 and 5 with hideIndex 1, hidden is 5 and only the card
    // showing 5 matches.
    m_numberCards = SentenceNumberCards::Lay(
        {m_numberCardSource.Get(), m_numberCardLayoutSpacings, m_spriteRenderer.Get()}, cardNumbers, {box},
        [hidden](int at, int number) { return at == 0 && number == hidden; },
        [this, context](int, DraggableNumberCard* card) { AnswerAsync(context, card).Forget(); });
    setupData.SetRowTitle({});
}

Platform::Task<> NumberAdditionSubtractSentenceCore7Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card) {
    // The local lives as long as the coroutine frame, so it spans the wait for FinishAsync as
    // well.
    auto block = m_screen.BeginAnswer("NumberAdditionSubtractSentenceCore7.Answer");
    SentenceNumberCards::PlayPlaced(card, m_spriteRenderer.Get());

    // The placed card takes the place of the operand it covers, which keeps the parts in reading
    // order. With hideIndex 0 they are card, symbol, right text; with hideIndex 1 they are left
    // text, symbol, card.
    const Platform::Component* left = context->hideIndex == 0 ? static_cast<const Platform::Component*>(card) : m_leftNumberText.Get();
    const Platform::Component* right = context->hideIndex == 1 ? static_cast<const Platform::Component*>(card) : m_rightNumberText.Get();
    const std::vector<const Platform::Component*> parts{left, m_symbolText.Get(), right};
    Platform::Task<> finish = SentenceNumberCards::FinishAsync(this, m_screen, m_screen.Numbers(), parts);
    co_await finish;
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
