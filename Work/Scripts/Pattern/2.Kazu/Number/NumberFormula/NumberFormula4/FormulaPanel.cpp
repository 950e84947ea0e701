/*
 * Writes a formula's left number, symbol, right number and result into the panel's four text
 * components. The overload that takes a formula unpacks it and forwards to the one that takes
 * loose values, so both end in the same four writes.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula4/FormulaPanel.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberFormula4 {

PLATFORM_REGISTER_COMPONENT(NumberFormula4::FormulaPanel, NumberFormula4FormulaPanel);

void FormulaPanel::Setup(const IWorkNumberAdditionSubtractPatternMaster& formula) {
    Setup(formula.FirstNumber(), formula.Symbol(), formula.SecondNumber(), formula.ResultNumber());
}

// The result is shown as passed; nothing here compares it with the two numbers.
void FormulaPanel::Setup(int left, const std::string& symbol, int right, int result) {
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), left);
    Sorvel::TextExtensionMethods::SetText(m_symbolText.Get(), symbol);
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), right);
    Sorvel::TextExtensionMethods::SetText(m_resultNumberText.Get(), result);
}

}  // namespace MyProject::NumberFormula4
