/*
 * Prepares a word problem that asks for the result through number buttons. The row overload picks
 * a formula and a sentence without extra limits; the other passes the template's parts, the button
 * layout and the correct number to m_choice, which runs the task from there.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore6/NumberAdditionSubtractSentenceCore6Controller.h"

#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore6Controller, NumberAdditionSubtractSentenceCore6Controller);

Platform::Task<> NumberAdditionSubtractSentenceCore6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const SentenceProblem problem = Pick(setupData, {});
    // problem is a local of this coroutine and so lasts until the await below is over, which the
    // references passed here depend on.
    Platform::Task<> setup = SetupAsync(setupData, *problem.formula, *problem.pattern);
    co_await setup;
}

Platform::Task<> NumberAdditionSubtractSentenceCore6Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                          const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                          const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster) {
    // The question text stands in fifth place as the result, so for 5 + 3 = 8 the parts are 5,
    // plus, 3, the equal sign and the box asked for 8.
    std::vector<Platform::TextMesh*> readOut{m_leftNumberText.Get(), m_symbolText.Get(), m_rightNumberText.Get(), m_equalText.Get(), m_questionText.Get()};
    // The list of parts is moved into the call and must not be used afterwards.
    Platform::Task<> setup = m_choice.SetupAsync(this, setupData, formulaMaster, patternMaster,
                                                 {m_spriteRenderer.Get(), m_sentenceText.Get(), m_sentenceButton.Get()},
                                                 {m_leftNumberText.Get(), m_symbolText.Get(), m_rightNumberText.Get(), m_equalText.Get(), m_questionText.Get()},
                                                 {m_numberButtonSource.Get(), m_numberButtonLayoutSpacing, m_numberButtonColumn}, formulaMaster.ResultNumber(),
                                                 std::move(readOut));
    co_await setup;
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
