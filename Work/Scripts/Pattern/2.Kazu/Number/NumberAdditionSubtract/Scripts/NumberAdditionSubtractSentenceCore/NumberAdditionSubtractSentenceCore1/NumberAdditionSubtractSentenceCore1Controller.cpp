/*
 * Sets up the two-button problem in two stages. The first SetupAsync draws the task from the row's
 * family and settles on one wrong pair; the second hands the task, the template parts and that
 * pair to m_choice, which runs the screen from there. A caller that already has a formula, a
 * pattern and wrong numbers can use the second directly.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore1/NumberAdditionSubtractSentenceCore1Controller.h"

#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore1Controller, NumberAdditionSubtractSentenceCore1Controller);

Platform::Task<> NumberAdditionSubtractSentenceCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Empty limits leave formulaFault unset: this core names no formula it cannot show.
    const SentenceProblem problem = Pick(setupData, {});
    // The symbol follows the pattern, as it does in SentenceScreen, so the texts compared below
    // carry the sign of the story.
    const std::string symbol = MyProjectUtils::GetSymbolText(problem.pattern->IsSubtract());
    std::vector<int> right{problem.formula->FirstNumber(), problem.formula->SecondNumber(), problem.formula->ResultNumber()};
    const std::vector<WrongNumbers> candidates = FamilyOf(setupData).wrongPairs(*problem.formula);
    // The right numbers are cut to the candidates' length so that like is compared with like: for
    // 3+2=5 and pair candidates, {3, 2, 5} becomes {3, 2}. With no candidates the length does not
    // matter, because ChooseWrong throws.
    if (!candidates.empty()) right.resize(candidates.front().size());
    const WrongNumbers wrong = ChooseWrong(candidates, [&](const WrongNumbers& numbers) { return ChoiceText(numbers, symbol); }, ChoiceText(right, symbol),
                                           "word problem row " + setupData.Row().Id() + ", formula " + ChoiceText(problem.formula->Numbers(), problem.formula->Symbol()));
    // ChooseWrong never returns without a candidate, so the first two numbers can be read here as
    // long as the family supplies pairs.
    Platform::Task<> setup = SetupAsync(setupData, *problem.formula, *problem.pattern, wrong[0], wrong[1]);
    co_await setup;
}

Platform::Task<> NumberAdditionSubtractSentenceCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                         const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                         const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster, int incorrectLeftNumber, int incorrectRightNumber) {
    const std::vector<int> wrong{incorrectLeftNumber, incorrectRightNumber};
    Platform::Task<> setup = m_choice.SetupAsync(this, setupData, formulaMaster, patternMaster,
                                                 {m_spriteRenderer.Get(), m_sentenceText.Get(), m_sentenceButton.Get()},
                                                 {m_answerButtonSource.Get(), m_textButtonLayoutSpacing, m_textButtonColumn}, wrong);
    co_await setup;
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
