/*
 * Shows a formula without its result but remembers that result, which decides whether two panels
 * may be joined by a line. The answer feedback goes to the sprite tween, and the remaining panel
 * queries return shared empty values.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula2/FormulaPanel.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberFormula2 {

PLATFORM_REGISTER_COMPONENT(NumberFormula2::FormulaPanel, NumberFormula2FormulaPanel);

namespace {
// The getters below return references, so the empty values live at file level rather than as
// locals that would end with the call.
const std::string kEmpty;
const Particle3::PanelTarget kNoTarget;
}  // namespace

void FormulaPanel::Setup(const IWorkNumberAdditionSubtractPatternMaster& formula) {
    // Kept out of sight for CanConnect, so Setup has to run before a panel can be matched.
    m_resultNumber = formula.ResultNumber();
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), formula.FirstNumber());
    Sorvel::TextExtensionMethods::SetText(m_symbolText.Get(), formula.Symbol());
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), formula.SecondNumber());
}

bool FormulaPanel::CanConnect(Particle3::IPanel* panel) {
    // A null pointer or another kind of panel makes the cast null and is refused. Only the results
    // are compared, so 4 + 0 and 5 - 1 connect; the side a panel stands on plays no part.
    const auto* other = dynamic_cast<const FormulaPanel*>(panel);
    return other != nullptr && other->m_resultNumber == m_resultNumber;
}

void FormulaPanel::PlayAnswer(bool isCorrect) { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(this, isCorrect); }
void FormulaPanel::StopAnswer() { TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(this); }
const std::string& FormulaPanel::Text() const { return kEmpty; }
const Particle3::PanelTarget& FormulaPanel::Target() const { return kNoTarget; }
const std::string& FormulaPanel::VoiceFileName() const { return kEmpty; }

}  // namespace MyProject::NumberFormula2
