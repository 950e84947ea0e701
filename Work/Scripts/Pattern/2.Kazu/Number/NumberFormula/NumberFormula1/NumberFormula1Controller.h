#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/NumberFormula1/FormulaPanel.h"

namespace MyProject::NumberFormula1 {

// Three formulas with their results, one above the other, each with a gap for its symbol; the child
// drags symbol cards into the gaps. A card is right on a gap when it makes that formula true.
class NumberFormula1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static const std::vector<std::string> CHOICE_SYMBOLS;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<FormulaPanel> m_formulaPanelSource;
    Platform::Ref<DraggableTextCard> m_symbolCardSource;
    float m_formulaPanelLayoutSpacing = 2.2f;
    int m_symbolCardColumn = 2;
    glm::vec2 m_symbolCardLayoutSpacing{2.2f, 1.8f};
    PLATFORM_FIELDS(NumberFormula1Controller, m_formulaPanelSource, m_symbolCardSource, m_formulaPanelLayoutSpacing, m_symbolCardColumn,
                    m_symbolCardLayoutSpacing)
};

}  // namespace MyProject::NumberFormula1
