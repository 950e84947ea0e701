#pragma once
#include <array>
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

namespace MyProject::NumberCompareCards {

// Two number panels and two number cards: every card goes onto the panel whose number differs from the
// card's by the asked amount, the card the larger or the smaller by the row. Both cards can be picked up
// from the start; the row may show a number line as an aid. The task comes from the row's picker
// (NumberCompareCardPicks), the title from the row.
class NumberCompareCardsController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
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
    glm::vec2 m_numberPanelLayoutSpacings{4.0f, 1.0f};
    float m_numberCardLayoutSpacings = 0.375f;
    // How far the panels and the cards move up into the room of a line the row does not show.
    float m_raiseWithoutLine = 0.0f;
    PLATFORM_FIELDS(NumberCompareCardsController, m_numberPanelSource, m_numberCardSource, m_numberLine, m_dragTutorial, m_numberPanelLayoutSpacings,
                    m_numberCardLayoutSpacings, m_raiseWithoutLine)

    std::vector<DroppableNumberPanel*> m_numberPanels;
    std::vector<DraggableNumberCard*> m_numberCards;
};

}  // namespace MyProject::NumberCompareCards
