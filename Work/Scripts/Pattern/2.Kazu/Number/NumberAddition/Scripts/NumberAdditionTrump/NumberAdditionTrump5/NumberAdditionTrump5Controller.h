/*
 * Declares the component for a card addition with two open slots, whose task state is kept in a
 * Context shared by the set-up and the drop handling.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberAdditionTrump::NumberAdditionTrump5 {

// The total in the title: the child drags the two cards that make it, among three, into two slots.
class NumberAdditionTrump5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Defined in the .cpp, which keeps the problem and voice types out of this header.
    struct Context;
    // slotIndex selects an entry in both m_dropComponents and m_parents.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int slotIndex, DraggableSpriteCard* card);

    // Needs at least two entries, parallel to m_parents: the card dropped on entry i is attached
    // to parent i.
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableSpriteCard> m_trumpCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    std::vector<Platform::Ref<TweenJumpOneShot>> m_parents;
    // Spacing between the three cloned cards; 0.375 is the default.
    float m_trumpCardLayoutSpacings = 0.375f;
    PLATFORM_FIELDS(NumberAdditionTrump5Controller, m_dropComponents, m_trumpCardSource, m_dragTutorial, m_parents, m_trumpCardLayoutSpacings)
};

}  // namespace MyProject::NumberAdditionTrump::NumberAdditionTrump5
