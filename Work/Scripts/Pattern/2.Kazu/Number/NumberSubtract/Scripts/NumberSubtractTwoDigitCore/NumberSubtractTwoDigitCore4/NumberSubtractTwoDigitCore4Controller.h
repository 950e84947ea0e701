#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DroppableNumberPanel.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"

namespace MyProject {
class WorkNumberSubtract1PatternMaster;
}

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore4 {

// Two rows with one subtrahend: their minuends on two panels, their results on two cards, each card dragged
// onto its own row's panel over a number line that is only an aid. A placed card stays where it settled;
// the second places the answer. The kind entry draws the pair by the row's picker and the line from the
// row's bounds over the larger minuend.
class NumberSubtractTwoDigitCore4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Two rows of one subtrahend; anything else is an InvalidOperationException naming the work. Two rows
    // with one result give two equal cards that each fit both panels.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<WorkNumberSubtract1PatternMaster>& patternMasters,
                                int minNumber, int maxNumber);

    const std::vector<DraggableNumberCard*>& NumberCards() const { return m_numberCards; }
    const std::vector<DroppableNumberPanel*>& NumberPanels() const { return m_numberPanels; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card, DroppableNumberPanel* panel);

    Platform::Ref<DroppableNumberPanel> m_numberPanelSource;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<NumberLineSubtractLessThan> m_numberLine;
    Platform::Ref<DragTutorial> m_dragTutorial;
    glm::vec2 m_numberPanelLayoutSpacings{4.0f, 1.0f};
    float m_numberCardLayoutSpacings = 0.375f;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore4Controller, m_numberPanelSource, m_numberCardSource, m_numberLine, m_dragTutorial,
                    m_numberPanelLayoutSpacings, m_numberCardLayoutSpacings)

    std::vector<DroppableNumberPanel*> m_numberPanels;
    std::vector<DraggableNumberCard*> m_numberCards;
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore4
