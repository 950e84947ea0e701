/*
 * Declares the drag task with its source objects, its spacings and the state shared by setup and
 * answers. SetupAsync clones the sources into m_cards and m_dropComponents; each accepted card
 * then moves its index out of m_board.toFind and itself into m_droppedCards.
 */
#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePatternDraw.h"

namespace MyProject::SelectPattern7 {

// Cards of one thing in several patterns under one drop place per right card; the child drags every
// card that carries the named pattern onto a place.
class SelectPattern7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Has to get past its draw before ToFind() is called, since that accessor dereferences
    // m_board.toFind.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SamePattern::Needs Needs();

    const SamePattern::Pick& Drawn() const { return m_board.pick; }
    const std::vector<const PatternSpriteMaster*>& Shown() const { return m_board.shown; }
    const std::vector<DraggableSpriteCard*>& Cards() const { return m_cards; }
    const std::vector<DropComponent*>& DropComponents() const { return m_dropComponents; }
    // The places of the right cards not dropped yet.
    const std::vector<int>& ToFind() const { return m_board.toFind->Indices(); }

    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    // Spacing between the cloned drop places; the next field does the same for the cards.
    float m_spritePanelLayoutSpacing = 3.0f;
    float m_spriteCardLayoutSpacing = 3.0f;
    PLATFORM_FIELDS(SelectPattern7Controller, m_dropComponentSource, m_spriteCardSource, m_dragTutorial, m_spritePanelLayoutSpacing,
                    m_spriteCardLayoutSpacing)

private:
    // index is the card's place in m_board.shown, and card must be the one at that index in
    // m_cards.
    Platform::Task<> AnswerAsync(int index, DraggableSpriteCard* card);

    SamePattern::FindAll m_board;
    // In the order of m_board.shown, so one index serves both lists.
    std::vector<DraggableSpriteCard*> m_cards;
    std::vector<DropComponent*> m_dropComponents;
    // Right cards in the order they were dropped, kept so that they can fade out together at the
    // end.
    std::vector<DraggableSpriteCard*> m_droppedCards;
};

}  // namespace MyProject::SelectPattern7
