/*
 * Lets a held piece follow its pointer and, on release, judges the drop targets under it one by
 * one. Setup stores the callbacks. A press that BeginDrag accepts opens the drag, and moves and
 * releases from a pointer that does not hold the piece are ignored. The release closes the drag
 * before any judging, then settles the piece or sends it home; the shadow is hidden either way.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/DragMultipleComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/UI/PointerEventData.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragMultipleComponent, DragMultipleComponent);

void DragMultipleComponent::Setup(Platform::Collider2D* collider2D, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag,
                                  DropDelegate onCorrect, DropDelegate onIncorrect) {
    SetupBase(collider2D);
    m_onIsCorrect = std::move(onIsCorrect);
    m_onBeginDrag = std::move(onBeginDrag);
    m_onCorrect = std::move(onCorrect);
    m_onIncorrect = std::move(onIncorrect);
}

void DragMultipleComponent::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!BeginDrag(eventData)) return;
    if (m_onBeginDrag) m_onBeginDrag();
    MoveTo(PointerEventDataExtensionMethods::GetWorldPosition(eventData));
}

void DragMultipleComponent::OnDrag(Platform::PointerEventData& eventData) {
    if (!IsHeldBy(eventData)) return;
    MoveTo(PointerEventDataExtensionMethods::GetWorldPosition(eventData));
}

void DragMultipleComponent::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!IsHeldBy(eventData)) return;
    if (!Collider()) throw Platform::InvalidOperationException("DragMultipleComponent: no collider was set up");
    EndDrag();
    const std::vector<DropComponent*> targets = Targets();
    // The judge may stay unset as long as no release finds a target; calling an empty
    // std::function would throw a less telling error.
    if (!targets.empty() && !m_onIsCorrect) throw Platform::InvalidOperationException("DragMultipleComponent: a drop target was found but no judge was set up");
    DropComponent* right = nullptr;
    DropComponent* wrong = nullptr;
    // With targets judged wrong, wrong, right, the loop stops at the third and onIncorrect stays
    // silent, although wrong still holds the first.
    for (DropComponent* target : targets) {
        if (m_onIsCorrect(target)) {
            right = target;
            break;
        }
        if (!wrong) wrong = target;
    }
    if (right) {
        Settle(right);
        Collider()->SetEnabled(false);
        if (m_onCorrect) m_onCorrect(right);
    } else {
        // Over no target at all, wrong is null: the piece goes home without a report.
        if (wrong && m_onIncorrect) m_onIncorrect(wrong);
        ReturnHome();
    }
    HideShadow();
}

}  // namespace MyProject
