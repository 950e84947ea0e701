#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/Common/NumberFormulaUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula5/FormulaPanel.h"

namespace MyProject::NumberFormula5 {

// Three formulas, one of them showing a result one off; the child taps that one, and it is read out
// and put right.
class NumberFormula5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static const std::vector<int> OFFSETS;

    // What the wrong panel may show for a true result: the result moved by each offset that keeps it
    // strictly between lower and upper.
    static std::vector<int> WrongResults(int result, int lower, int upper);

    struct Draw {
        NumberFormulaUtils::Formulas formulas;
        int wrongIndex = 0;
        int shownResult = 0;  // of the formula at wrongIndex
    };
    // Three distinct rows, the one at wrongIndex drawn among the rows that can be shown wrong (a row
    // no offset keeps inside the bounds would show its true result), the other two among the rest.
    // InvalidOperationException naming table when no row can be shown wrong or fewer than three rows.
    static Draw DrawFormulas(const NumberFormulaUtils::Formulas& all, int wrongIndex, int lower, int upper, const std::string& table);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Round;
    Platform::Task<> AnswerAsync(std::shared_ptr<Round> round, int index);

    Platform::Ref<FormulaPanel> m_formulaPanelSource;
    int m_formulaPanelColumn = 1;
    glm::vec2 m_formulaPanelLayoutSpacing{7.0f, 2.2f};
    PLATFORM_FIELDS(NumberFormula5Controller, m_formulaPanelSource, m_formulaPanelColumn, m_formulaPanelLayoutSpacing)
};

}  // namespace MyProject::NumberFormula5
