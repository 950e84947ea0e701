/*
 * Fills one formula row with its two numbers and its result, leaving the symbol out because the
 * child supplies it through the gap.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula1/FormulaPanel.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberFormula1 {

PLATFORM_REGISTER_COMPONENT(NumberFormula1::FormulaPanel, NumberFormula1FormulaPanel);

void FormulaPanel::Setup(const IWorkNumberAdditionSubtractPatternMaster& formula) {
    // The row's symbol is not passed on, so the panel gives no hint of it: 4 + 0 = 4 arrives as 4,
    // 0 and 4.
    Setup(formula.FirstNumber(), formula.SecondNumber(), formula.ResultNumber());
}

void FormulaPanel::Setup(int left, int right, int result) {
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), left);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), right);
    Sorvel::TextExtensionMethods::SetText(m_resultNumberText.Get(), result);
}

}  // namespace MyProject::NumberFormula1
