/*
 * Wraps the work's drag callbacks with the card's shared feedback and hands them to the drag
 * component. Nothing is wired until a derived card calls Arm from its own setup. From then on the
 * drag component drives the card, and the feedback goes through virtual methods, so a derived card
 * can change how it looks without touching the wiring.
 */
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// A card without a sorting group reports 0 and ignores a new order.
int DraggableCardBase::SortingOrder() const {
    const Platform::SortingGroup* group = m_sortingGroup.Get();
    return group ? group->sortingOrder() : 0;
}

void DraggableCardBase::SetSortingOrder(int sortingOrder) {
    if (auto* group = m_sortingGroup.Get()) group->SetSortingOrder(sortingOrder);
}

void DraggableCardBase::SetCanDrag(bool canDrag) {
    if (auto* collider = m_collider2D.Get()) collider->SetEnabled(canDrag);
}

DragComponent* DraggableCardBase::Drag() const { return m_dragComponent.Get(); }

void DraggableCardBase::StopFeedback() {
    if (auto* tween = m_tweenSpriteCorrect.Get()) tween->Stop();
}

void DraggableCardBase::PlayIncorrectFeedback() {
    if (auto* tween = m_tweenSpriteCorrect.Get()) tween->PlayIncorrect();
}

void DraggableCardBase::Arm(IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag, DropDelegate onEndDrag, DropDelegate onCorrect,
                            DropDelegate onIncorrect) {
    DragComponent* drag = m_dragComponent.Get();
    // The drag component is required, whereas a missing sorting group or feedback tween is simply
    // skipped.
    if (!drag) throw Platform::NullReferenceException();
    // The callbacks look the card up through this handle when they run; if it yields nothing, only
    // the card's own feedback is skipped.
    Platform::Ref<DraggableCardBase> self = this;
    auto begin = [self, onBeginDrag = std::move(onBeginDrag)] {
        if (auto* card = self.Get()) card->StopFeedback();
        // Sent ahead of the work's callback, so a voice that the callback starts comes after the
        // signal that stops voices.
        Sorvel::MessageBroker::Send(BeginDragSignal{});
        if (onBeginDrag) onBeginDrag();
    };
    auto incorrect = [self, onIncorrect = std::move(onIncorrect)](DropComponent* target) {
        WorkMiss::Count();
        SeTypeExtensionMethods::Play(AudioSeam::SeType::IN_CORRECT);
        if (auto* card = self.Get()) card->PlayIncorrectFeedback();
        if (onIncorrect) onIncorrect(target);
    };
    drag->Setup(m_collider2D.Get(), std::move(onIsCorrect), std::move(begin), std::move(onEndDrag), std::move(onCorrect), std::move(incorrect));
}

}  // namespace MyProject
