#pragma once
#include <array>
#include <memory>
#include <string>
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

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan4 {

// Two number panels and two number cards: every card goes onto the panel whose number is the asked
// amount larger, with the line from 1 to 9 as an aid. Both cards can be picked up from the start.
class NumberSubtractLessThan4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<DraggableNumberCard*>& NumberCards() const { return m_numberCards; }
    const std::vector<DroppableNumberPanel*>& NumberPanels() const { return m_numberPanels; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card, DroppableNumberPanel* panel);

    Platform::Ref<DroppableNumberPanel> m_numberPanelSource;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<NumberLineSubtractLessThan> m_numberLine;
    Platform::Ref<DragTutorial> m_dragTutorial;
    std::string m_masterTable;         // resource path of the task table
    std::string m_patternMasterTable;  // resource path of the problem table
    glm::vec2 m_numberPanelLayoutSpacings{4.0f, 1.0f};
    float m_numberCardLayoutSpacings = 0.375f;
    PLATFORM_FIELDS(NumberSubtractLessThan4Controller, m_numberPanelSource, m_numberCardSource, m_numberLine, m_dragTutorial, m_masterTable,
                    m_patternMasterTable, m_numberPanelLayoutSpacings, m_numberCardLayoutSpacings)

    std::vector<DroppableNumberPanel*> m_numberPanels;
    std::vector<DraggableNumberCard*> m_numberCards;
};

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan4
