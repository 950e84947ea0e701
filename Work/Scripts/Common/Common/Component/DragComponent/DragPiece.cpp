/*
 * Wires a piece's picture, shadow, collider and DragComponent together from one Setup call, adding
 * the signal and the miss count around the work's own callbacks. SetWorkArea and SetCanDrag then
 * adjust the parts and do nothing when theirs is not set.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/DragPiece.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadow.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragPiece, DragPiece);

void DragPiece::Setup(std::shared_ptr<Platform::Sprite> sprite, Callbacks callbacks) {
    DragComponent* drag = m_dragComponent.Get();
    // Checked before the sprites are touched, so a piece without its drag component throws
    // unchanged.
    if (!drag) throw Platform::NullReferenceException();
    if (sprite) {
        if (auto* renderer = m_spriteRenderer.Get()) renderer->SetSprite(sprite);
        if (auto* shadow = m_dragShadow.Get()) shadow->Setup(sprite);
    }
    // Wrapped so that a wrong drop counts even when the work gave no onIncorrect; the count comes
    // before the work's callback.
    auto onIncorrect = [onIncorrect = std::move(callbacks.onIncorrect)](DropComponent* target) {
        WorkMiss::Count();
        if (onIncorrect) onIncorrect(target);
    };
    drag->Setup(
        m_collider2D.Get(), std::move(callbacks.onIsCorrect), [] { Sorvel::MessageBroker::Send(BeginDragSignal{}); },
        std::move(callbacks.onEndDrag), std::move(callbacks.onCorrect), std::move(onIncorrect));
}

void DragPiece::SetWorkArea(const WorkArea& workArea) {
    if (auto* drag = m_dragComponent.Get()) drag->SetWorkArea(workArea);
}

void DragPiece::SetCanDrag(bool canDrag) {
    if (auto* collider = m_collider2D.Get()) collider->SetEnabled(canDrag);
}

}  // namespace MyProject
