/*
 * Fills a formula row with its two numbers only; the result stays hidden.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula3/FormulaPanel.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberFormula3 {

PLATFORM_REGISTER_COMPONENT(NumberFormula3::FormulaPanel, NumberFormula3FormulaPanel);

// Neither the symbol nor the result is passed on, so 5 - 1 = 4 shows just 5 and 1 around the gap.
void FormulaPanel::Setup(const IWorkNumberAdditionSubtractPatternMaster& formula) { Setup(formula.FirstNumber(), formula.SecondNumber()); }

void FormulaPanel::Setup(int left, int right) {
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), left);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), right);
}

}  // namespace MyProject::NumberFormula3
