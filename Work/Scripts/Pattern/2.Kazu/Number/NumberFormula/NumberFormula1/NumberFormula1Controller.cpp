/*
 * Builds a screen of three formulas with open gaps and six symbol cards. SetupAsync checks the
 * table, draws the rows, fills one panel for each and passes the gaps on to DealSymbolCards, which
 * handles the cards and the answers from there.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula1/NumberFormula1Controller.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/Common/NumberFormulaUtils.h"

namespace MyProject::NumberFormula1 {

PLATFORM_REGISTER_COMPONENT(NumberFormula1Controller, NumberFormula1Controller);

namespace {
constexpr int kFormulaCount = 3;
}

// Three of each symbol, so three formulas that all need "+" can still be filled, and likewise
// three that need "-".
const std::vector<std::string> NumberFormula1Controller::CHOICE_SYMBOLS{"+", "-", "+", "-", "+", "-"};

Platform::Task<> NumberFormula1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const NumberFormulaUtils::Formulas all = NumberFormulaUtils::GetPatternMasters(setupData);
    setupData.Tables().CheckOnce([&] { NumberFormulaUtils::CheckCount(all, kFormulaCount, NumberFormulaUtils::TablePath(setupData)); });
    // Shared, because the answers come in after SetupAsync has returned and its own locals are
    // gone.
    auto open = std::make_shared<CorrectIndices>(CorrectIndices::Create(kFormulaCount));
    const NumberFormulaUtils::Formulas formulas = NumberFormulaUtils::RandomFormulas(all, kFormulaCount);

    const std::vector<FormulaPanel*> panels = CloneExtensionMethods::Clone(m_formulaPanelSource.Get(), kFormulaCount, 1, m_formulaPanelLayoutSpacing);
    std::vector<DropComponent*> gaps;
    // Panel, gap and formula share one index: a card dropped on gap j is judged against
    // formulas[j], so the gaps must be collected in the order of the formulas.
    for (size_t i = 0; i < panels.size(); ++i) {
        panels[i]->Setup(*formulas[i]);
        gaps.push_back(panels[i]->DropComponent());
    }
    NumberFormulaUtils::DealSymbolCards(this, setupData, m_symbolCardSource.Get(), CHOICE_SYMBOLS, m_symbolCardColumn, m_symbolCardLayoutSpacing, gaps,
                                        formulas, open, "NumberFormula1.Answer");
    co_return;
}

}  // namespace MyProject::NumberFormula1
