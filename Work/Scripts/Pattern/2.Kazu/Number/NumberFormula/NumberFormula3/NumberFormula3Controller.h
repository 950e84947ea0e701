#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/Common/NumberFormulaUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula3/FormulaPanel.h"

namespace MyProject::NumberFormula3 {

// Two pairs of formulas without results, a pair to a grid row; the two of a pair have the same result
// and the child drags symbol cards into the four gaps so that both sides come out the same.
class NumberFormula3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static const std::vector<std::string> CHOICE_SYMBOLS;

    // [first 0, its partner, first 1, its partner]: two distinct first rows, each with a random other
    // row of its result (which may be the other first row).
    static NumberFormulaUtils::Formulas DrawPairs(const NumberFormulaUtils::Formulas& all);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<FormulaPanel> m_formulaPanelSource;
    Platform::Ref<DraggableTextCard> m_symbolCardSource;
    glm::vec2 m_formulaPanelLayoutSpacing{7.0f, 2.2f};
    int m_formulaPanelColumn = 2;
    int m_symbolCardColumn = 4;
    glm::vec2 m_symbolCardLayoutSpacing{2.2f, 1.8f};
    PLATFORM_FIELDS(NumberFormula3Controller, m_formulaPanelSource, m_symbolCardSource, m_formulaPanelLayoutSpacing, m_formulaPanelColumn,
                    m_symbolCardColumn, m_symbolCardLayoutSpacing)
};

}  // namespace MyProject::NumberFormula3
