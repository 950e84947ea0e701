/*
 * Builds one sequence button from two templates: Setup clones a text per number and the arrows
 * between them, then writes the numbers into the texts, which NumberTexts hands out.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Common/NumberOrderChoiceButton.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/Common/NumberOrderSequence.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberOrder {

PLATFORM_REGISTER_COMPONENT(ChoiceButton, NumberOrderChoiceButton);

void ChoiceButton::Setup(const std::vector<int>& numbers) {
    if (!m_numberButtonSource || !m_arrowTransformSource) throw Platform::NullReferenceException("NumberOrderChoiceButton lacks its number or arrow template");
    const int count = static_cast<int>(numbers.size());
    m_numberTexts = CloneExtensionMethods::Clone(m_numberButtonSource.Get(), count, m_numberTextLayoutSpacing);
    // One arrow fewer than numbers: 4 numbers take 3 arrows, laid out with the numbers' own
    // spacing.
    CloneExtensionMethods::Clone(m_arrowTransformSource.Get(), count - 1, m_numberTextLayoutSpacing);
    ShowNumbers(m_numberTexts, numbers);
}

}  // namespace MyProject::NumberOrder
