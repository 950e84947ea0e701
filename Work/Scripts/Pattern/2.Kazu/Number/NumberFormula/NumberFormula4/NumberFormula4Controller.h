#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/Common/NumberFormulaUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula4/FormulaPanel.h"

namespace MyProject::NumberFormula4 {

// Three formulas of different results; the child taps them from the largest result down.
class NumberFormula4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    enum class Tap { AlreadyPicked, Right, Wrong };
    // The order the formulas are to be tapped in, and how far the child has come.
    class PickOrder {
    public:
        explicit PickOrder(const NumberFormulaUtils::Formulas& formulas);
        // Judges a tap on formula; a right one moves on to the next.
        Tap Take(NumberFormulaUtils::Formula formula);
        bool IsDone() const { return m_next == static_cast<int>(m_sorted.size()); }

    private:
        NumberFormulaUtils::Formulas m_sorted;
        int m_next = 0;
    };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Round;
    Platform::Task<> AnswerAsync(std::shared_ptr<Round> round, int index);

    Platform::Ref<FormulaPanel> m_formulaPanelSource;
    int m_formulaPanelColumn = 1;
    glm::vec2 m_formulaPanelLayoutSpacing{7.0f, 2.2f};
    PLATFORM_FIELDS(NumberFormula4Controller, m_formulaPanelSource, m_formulaPanelColumn, m_formulaPanelLayoutSpacing)
};

}  // namespace MyProject::NumberFormula4
