#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/Common/NumberFormulaUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula2/FormulaPanel.h"

namespace MyProject::NumberFormula2 {

// Three formulas on the left, of three different results, and their partners (the same result, other
// numbers) in another order on the right; the child joins each to its partner with a line.
class NumberFormula2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    struct Columns {
        NumberFormulaUtils::Formulas left;
        NumberFormulaUtils::Formulas right;
    };
    static Columns DrawColumns(const NumberFormulaUtils::Formulas& all);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Round {
        IWorkMixScene* scene = nullptr;
        int rightLines = 0;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<Round> round, Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line,
                                 bool isCorrect);

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<FormulaPanel> m_leftPanelSource;
    Platform::Ref<FormulaPanel> m_rightPanelSource;
    float m_panelLayoutSpacing = 2.2f;
    PLATFORM_FIELDS(NumberFormula2Controller, m_dragConnectComponent, m_leftPanelSource, m_rightPanelSource, m_panelLayoutSpacing)
};

}  // namespace MyProject::NumberFormula2
