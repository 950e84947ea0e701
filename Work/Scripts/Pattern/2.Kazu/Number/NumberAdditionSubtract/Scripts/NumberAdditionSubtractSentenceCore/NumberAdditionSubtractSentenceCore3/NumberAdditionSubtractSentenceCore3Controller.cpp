/*
 * Prepares a word problem with one operand hidden and leaves the rest to m_choice. The row
 * overload picks the task and passes its hide indexes on; the other overload draws one, moves the
 * question box over that operand and swaps the question text into the read-out. All of this
 * happens before the only await, so m_choice starts with the layout and the correct number already
 * settled.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore3/NumberAdditionSubtractSentenceCore3Controller.h"

#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore3Controller, NumberAdditionSubtractSentenceCore3Controller);

Platform::Task<> NumberAdditionSubtractSentenceCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const SentenceProblem problem = Pick(setupData, {});
    Platform::Task<> setup = SetupAsync(setupData, *problem.formula, *problem.pattern, problem.hideIndexes);
    co_await setup;
}

Platform::Task<> NumberAdditionSubtractSentenceCore3Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                          const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                          const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster,
                                                                          const std::vector<int>& hideIndexes) {
    // The member is written before the range check, so after the exception HideIndex() gives the
    // refused index.
    m_hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(hideIndexes);
    std::vector<Platform::TextMesh*> display{m_leftNumberText.Get(), m_rightNumberText.Get()};
    if (m_hideIndex < 0 || m_hideIndex >= static_cast<int>(display.size()))
        throw Platform::IndexOutOfRangeException("hide index " + std::to_string(m_hideIndex) + " has no operand to hide");
    // The same index selects the number and the text, so both lists must keep the order left,
    // right. For 5 + 3 with index 1, correct is 3, hidden is the right text and display ends as
    // left text, question text.
    const int correct = formulaMaster.Numbers()[static_cast<size_t>(m_hideIndex)];
    Platform::TextMesh* hidden = display[static_cast<size_t>(m_hideIndex)];
    display[static_cast<size_t>(m_hideIndex)] = m_questionText.Get();
    // The whole position is copied and only x replaced, which keeps the box's y and z.
    glm::vec3 at = m_questionBase->LocalPosition();
    at.x = hidden->GetNode()->LocalPosition().x;
    m_questionBase->SetLocalPosition(at);
    // Three parts: left and symbol are read, the right number's voice only started.
    std::vector<Platform::TextMesh*> readOut{display[0], m_symbolText.Get(), display[1]};
    // The display texts are passed in full, the hidden operand's included; the null stands where
    // an equal sign would go, as this template has none.
    Platform::Task<> setup = m_choice.SetupAsync(this, setupData, formulaMaster, patternMaster,
                                                 {m_spriteRenderer.Get(), m_sentenceText.Get(), m_sentenceButton.Get()},
                                                 {m_leftNumberText.Get(), m_symbolText.Get(), m_rightNumberText.Get(), nullptr, m_questionText.Get()},
                                                 {m_numberButtonSource.Get(), m_numberButtonLayoutSpacing, m_numberButtonColumn}, correct, std::move(readOut));
    co_await setup;
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
