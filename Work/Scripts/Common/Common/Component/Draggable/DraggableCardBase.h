#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/ICanDrag.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

// What every draggable card does the same way around the work's callbacks: a pick-up stops the
// card's feedback and sends BeginDragSignal (the work's voices stop); a wrong drop counts a
// miss on the running host (WorkMiss::Count), plays the incorrect sound and shakes the card. A right
// drop plays nothing: that is the work's.
class DraggableCardBase : public Sorvel::CacheableBehaviour, public IHasSortingOrder, public ICanDrag {
public:
    // A row setup draws its cards at this order and the picked card one above.
    static constexpr int ROW_SORTING_ORDER = 5;
    // Screens whose targets, panels, checkmarks and placed cards draw at orders up to 24 lift their
    // cards to this order (the picked one above), so a card in the finger passes over all of them.
    static constexpr int LIFTED_SORTING_ORDER = 25;

    using IsCorrectDelegate = DragComponent::IsCorrectDelegate;
    using DropDelegate = DragComponent::DropDelegate;

    int SortingOrder() const;
    void SetSortingOrder(int sortingOrder) override;
    // Off: the card's collider is off, so it cannot be touched.
    void SetCanDrag(bool canDrag) override;

    DragComponent* Drag() const;

protected:
    void Arm(IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag, DropDelegate onEndDrag, DropDelegate onCorrect,
             DropDelegate onIncorrect);
    // The card's own feedback; cards of several pictures reach every one under them.
    virtual void StopFeedback();
    virtual void PlayIncorrectFeedback();

    Platform::Ref<Platform::Collider2D> m_collider2D;
    Platform::Ref<DragComponent> m_dragComponent;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    PLATFORM_FIELDS(DraggableCardBase, m_collider2D, m_dragComponent, m_sortingGroup, m_tweenSpriteCorrect)
};

}  // namespace MyProject
