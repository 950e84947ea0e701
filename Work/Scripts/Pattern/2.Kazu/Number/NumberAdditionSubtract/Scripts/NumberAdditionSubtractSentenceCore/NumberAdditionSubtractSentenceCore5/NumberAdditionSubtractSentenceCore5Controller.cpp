/*
 * Sets up a word problem whose two operands are number cards to be dragged into boxes, with the
 * result already written. Setup shows the sentence, then lays shuffled cards with two callbacks:
 * one decides whether a box takes a number, the other starts AnswerAsync for a placed card. The
 * answers share a Context that records the cards by box and counts the boxes still empty. The one
 * that fills the last box runs the closing read-out.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore5/NumberAdditionSubtractSentenceCore5Controller.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceNumberCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore5Controller, NumberAdditionSubtractSentenceCore5Controller);

// One is made per setup and shared by its answers, so cards of an earlier setup cannot count
// towards a later one.
struct NumberAdditionSubtractSentenceCore5Controller::Context {
    // Gives two null slots: 2 is no pointer, so the braces select the constructor taking a count
    // and a value.
    std::vector<DraggableNumberCard*> placed{2, nullptr};
    int empty = 2;
};

Platform::Task<> NumberAdditionSubtractSentenceCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const SentenceProblem problem = Pick(setupData, {});
    Platform::Task<> setup = SetupAsync(setupData, *problem.formula, *problem.pattern);
    co_await setup;
}

Platform::Task<> NumberAdditionSubtractSentenceCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                             const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                             const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster) {
    // A false result ends the setup before any card is laid. formulaMaster is read again after
    // this wait, so it must still be alive then.
    Platform::Task<bool> shown = SentenceNumberCards::ShowAsync(this, m_screen, setupData, formulaMaster, patternMaster,
                                                                {m_spriteRenderer.Get(), m_sentenceText.Get(), m_sentenceButton.Get()}, m_symbolText.Get());
    if (!co_await shown) co_return;
    // The operands' order is fixed: each box takes only its own number.
    const std::vector<int> boxNumbers = formulaMaster.NumbersWithoutResult();
    m_resultNumberText->SetText(std::to_string(formulaMaster.ResultNumber()));

    auto context = std::make_shared<Context>();
    // Only the cards are shuffled, not the boxes. For 7 - 2, box 0 takes the 7 and refuses the 2;
    // for 4 + 4 either card fits either box. The callbacks hold boxNumbers and context by value,
    // because they run after this coroutine has ended.
    m_numberCards = SentenceNumberCards::Lay(
        {m_numberCardSource.Get(), m_numberCardLayoutSpacings, m_spriteRenderer.Get()}, Sorvel::EnumerableExtensionMethods::ShuffleSafe(boxNumbers),
        SentenceNumberCards::Boxes(m_dropComponents),
        [boxNumbers](int box, int number) { return box >= 0 && box < static_cast<int>(boxNumbers.size()) && boxNumbers[static_cast<size_t>(box)] == number; },
        [this, context](int box, DraggableNumberCard* card) { AnswerAsync(context, box, card).Forget(); });
    setupData.SetRowTitle({});
}

Platform::Task<> NumberAdditionSubtractSentenceCore5Controller::AnswerAsync(std::shared_ptr<Context> context, int box, DraggableNumberCard* card) {
    // Held until the coroutine ends, which for the last card includes the whole read-out.
    auto block = m_screen.BeginAnswer("NumberAdditionSubtractSentenceCore5.Answer");
    SentenceNumberCards::PlayPlaced(card, m_spriteRenderer.Get());
    context->placed.at(static_cast<size_t>(box)) = card;
    // The first card brings the count from 2 to 1 and stops here; the second brings it to 0. This
    // relies on one report per box: two for box 0 would go on with placed[1] still null.
    if (--context->empty > 0) co_return;

    // Ordered by box and not by time, so the formula reads left to right even when the right card
    // was placed first.
    const std::vector<const Platform::Component*> parts{context->placed[0], m_symbolText.Get(), context->placed[1], m_equalText.Get(),
                                                        m_resultNumberText.Get()};
    Platform::Task<> finish = SentenceNumberCards::FinishAsync(this, m_screen, m_screen.Numbers(), parts);
    co_await finish;
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
