/*
 * Builds a screen of two formula pairs with equal results and eight symbol cards for the four
 * gaps. SetupAsync checks the table, lets DrawPairs choose the rows, fills a panel for each and
 * hands the gaps to DealSymbolCards, which takes care of the cards and answers.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula3/NumberFormula3Controller.h"
#include <memory>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberFormula3 {

PLATFORM_REGISTER_COMPONENT(NumberFormula3Controller, NumberFormula3Controller);

namespace {
constexpr int kPairCount = 2;
constexpr int kMinRows = 2;
}  // namespace

// Four of each symbol, enough even when all four gaps need the same one.
const std::vector<std::string> NumberFormula3Controller::CHOICE_SYMBOLS{"+", "+", "+", "+", "-", "-", "-", "-"};

NumberFormulaUtils::Formulas NumberFormula3Controller::DrawPairs(const NumberFormulaUtils::Formulas& all) {
    NumberFormulaUtils::Formulas formulas;
    for (NumberFormulaUtils::Formula first : NumberFormulaUtils::RandomFormulas(all, kPairCount)) {
        formulas.push_back(first);
        // The partner goes directly behind its first row, since neighbours in this list share a
        // grid row at two columns. Firsts 3 + 1 and 5 - 1 may come out as 3 + 1, 5 - 1, 5 - 1, 3 +
        // 1, so a row can appear twice.
        formulas.push_back(NumberFormulaUtils::PartnerOf(all, *first));
    }
    return formulas;
}

Platform::Task<> NumberFormula3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const NumberFormulaUtils::Formulas all = NumberFormulaUtils::GetPatternMasters(setupData);
    setupData.Tables().CheckOnce([&] {
        const std::string& table = NumberFormulaUtils::TablePath(setupData);
        NumberFormulaUtils::CheckCount(all, kMinRows, table);
        // PartnerOf has no row to give when a result stands alone, and the panel loop dereferences
        // every entry, so this must pass before DrawPairs.
        NumberFormulaUtils::CheckPartners(all, table);
    });
    const NumberFormulaUtils::Formulas formulas = DrawPairs(all);
    auto open = std::make_shared<CorrectIndices>(CorrectIndices::Create(formulas));

    const std::vector<FormulaPanel*> panels = CloneExtensionMethods::Clone(m_formulaPanelSource.Get(), static_cast<int>(formulas.size()),
                                                                           m_formulaPanelColumn, m_formulaPanelLayoutSpacing);
    std::vector<DropComponent*> gaps;
    // Gap j has to stay with formulas[j], whose own result judges the card: on 5 and 1 with result
    // 4 only "-" is right, as "+" gives 6.
    for (size_t i = 0; i < panels.size(); ++i) {
        panels[i]->Setup(*formulas[i]);
        gaps.push_back(panels[i]->DropComponent());
    }
    NumberFormulaUtils::DealSymbolCards(this, setupData, m_symbolCardSource.Get(), CHOICE_SYMBOLS, m_symbolCardColumn, m_symbolCardLayoutSpacing, gaps,
                                        formulas, open, "NumberFormula3.Answer");
    co_return;
}

}  // namespace MyProject::NumberFormula3
