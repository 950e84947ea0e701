/*
 * Sets up a word problem that asks for one operand in handwriting. The row overload picks a task
 * whose possible hidden numbers all fit the canvas; the other overload draws one index, shows the
 * screen, puts the question box over that operand and starts the canvas. The drawn index decides
 * three things that must agree: the number the canvas expects, the box's position and the part
 * that stands in for the operand in the read-out. m_number and m_displayParts carry the choice
 * over to OnPlayCorrectAsync, which the canvas calls later.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore2/NumberAdditionSubtractSentenceCore2Controller.h"

#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceAnswerShow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore2Controller, NumberAdditionSubtractSentenceCore2Controller);

Platform::Task<> NumberAdditionSubtractSentenceCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Limits limits;
    // Every index the row allows is tested, since the draw comes later and could land on any of
    // them. For 12 - 5 with indexes 0 and 1, the 12 alone is enough to refuse the task, although 5
    // would fit.
    limits.formulaFault = [](const IWorkNumberAdditionSubtractPatternMaster& formula, const std::vector<int>& hideIndexes) {
        const std::vector<int> operands{formula.FirstNumber(), formula.SecondNumber()};
        // No hide index asks the left operand.
        for (int index : hideIndexes.empty() ? std::vector<int>{0} : hideIndexes) {
            // The first fault found is returned as it is; the empty string after the loop means
            // that no candidate was refused.
            const std::string fault = SentenceAnswerShow::OneDigitFault(operands[static_cast<size_t>(index)], "the hidden number");
            if (!fault.empty()) return fault;
        }
        return std::string();
    };
    const SentenceProblem problem = Pick(setupData, limits);
    Platform::Task<> setup = SetupAsync(setupData, *problem.formula, *problem.pattern, problem.hideIndexes);
    co_await setup;
}

Platform::Task<> NumberAdditionSubtractSentenceCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                         const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                         const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster,
                                                                         const std::vector<int>& hideIndexes) {
    // An empty list draws 0, the pick's default: the left operand is asked.
    const int hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(hideIndexes);
    // Checked before the first await, so a bad index stops the setup before the screen is touched,
    // and the array lookups below can rely on 0 or 1.
    if (hideIndex != 0 && hideIndex != 1)
        throw Platform::ArgumentOutOfRangeException("hideIndexes: hide index " + std::to_string(hideIndex) + " is neither the left (0) nor the right (1) operand");
    // A copy: the canvas keeps the setup data, and the caller's need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    // The template may go while the picture loads; nothing of it is touched then.
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<> screen = m_screen.SetupAsync(this, data, formulaMaster, patternMaster, {m_spriteRenderer.Get(), m_sentenceText.Get(), m_sentenceButton.Get()});
    co_await screen;
    if (!alive) co_return;
    const std::vector<int>& numbers = m_screen.Numbers();
    // Stored only after the picture has loaded; until then HideIndex() still gives its earlier
    // value.
    m_hideIndex = hideIndex;
    m_number = numbers[static_cast<size_t>(hideIndex)];
    // Callers can reach this overload without Pick, so the number really drawn is tested here too.
    const std::string fault = SentenceAnswerShow::OneDigitFault(m_number, "the hidden number");
    if (!fault.empty()) throw Platform::InvalidOperationException(fault);

    m_symbolText->SetText(m_screen.Symbol());
    Platform::TextBase* const operands[2] = {m_leftNumberText.Get(), m_rightNumberText.Get()};
    // For 9 - 4 with hide index 1, m_number is 4 and the parts become the left text and the
    // question text. The list is assigned afresh, so a second setup leaves no part of the first
    // behind.
    m_displayParts = {operands[0]->AsComponent(), operands[1]->AsComponent()};
    m_displayParts[static_cast<size_t>(hideIndex)] = m_questionText->AsComponent();
    // Both operands are written; the question box stands over the asked one.
    Sorvel::TextExtensionMethods::SetText(operands[0], numbers[0]);
    Sorvel::TextExtensionMethods::SetText(operands[1], numbers[1]);
    // Only x is changed, so the box keeps its own height. Both positions are local, so the box
    // meets the operand only if the parents of the two nodes share the same x frame.
    Sorvel::NodeExtensionMethods::SetLocalPositionX(m_questionBase.Get(), operands[hideIndex]->AsComponent()->GetNode()->LocalPosition().x);
    data.SetRowTitle({});
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this] { return OnPlayCorrectAsync(); };
    Platform::Task<> canvas = NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, m_number, std::move(onPlayCorrect));
    co_await canvas;
}

Platform::Task<> NumberAdditionSubtractSentenceCore2Controller::OnPlayCorrectAsync() {
    // The written number goes into the question text, the same part that m_displayParts put in the
    // operand's place, so the read-out below hops a filled box.
    SentenceAnswerShow::ShowWrittenNumber(this, m_screen, m_questionText.Get(), m_number);
    // Three parts are passed along with the full number list, so the result has a number here but
    // no part of its own.
    Platform::Task<> read = SentenceAnswerShow::ReadFormulaAsync(this, m_screen, m_screen.Numbers(), {m_displayParts[0], m_minusText->AsComponent(), m_displayParts[1]});
    co_await read;
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
