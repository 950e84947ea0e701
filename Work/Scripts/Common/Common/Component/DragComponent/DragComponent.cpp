/*
 * Runs a drag by one finger from press to release. Setup stores the callbacks, a press takes hold
 * of the piece, drags move it, and the release asks onIsCorrect about the target. A right drop
 * settles the piece, anything else sends it home, and onEndDrag comes last either way.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragComponent, DragComponent);

void DragComponent::Setup(Platform::Collider2D* collider2D, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag,
                          DropDelegate onEndDrag, DropDelegate onCorrect, DropDelegate onIncorrect) {
    SetupBase(collider2D);
    // Empty callbacks are skipped, except onIsCorrect, which must be there once a release finds a
    // target.
    m_onIsCorrect = std::move(onIsCorrect);
    m_onBeginDrag = std::move(onBeginDrag);
    m_onEndDrag = std::move(onEndDrag);
    m_onCorrect = std::move(onCorrect);
    m_onIncorrect = std::move(onIncorrect);
}

void DragComponent::OnPointerDown(Platform::PointerEventData& eventData) {
    // BeginDrag stands last because it acts: it takes the finger, shows the shadow and stops a
    // running move.
    if (!IsAlive() || !BeginDrag(eventData)) return;
    if (m_onBeginDrag) m_onBeginDrag();
    const glm::vec2 finger = PointerEventDataExtensionMethods::GetWorldPosition(eventData);
    // The automatic-play run presses wherever it likes and expects the card under its finger.
    if (IsKeepOffset && !WorkAgingTest::IsEnable()) {
        // A piece at (3, 2) grabbed at (2, 1) stores (1, 1); a finger at (5, 4) then asks for (6,
        // 5).
        m_offset = glm::vec2(position()) - finger;
    } else {
        MoveTo(finger);
    }
}

void DragComponent::OnDrag(Platform::PointerEventData& eventData) {
    if (!IsAlive() || !IsHeldBy(eventData)) return;
    const glm::vec2 finger = PointerEventDataExtensionMethods::GetWorldPosition(eventData);
    MoveTo(IsKeepOffset && !WorkAgingTest::IsEnable() ? finger + m_offset : finger);
}

void DragComponent::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!IsAlive() || !IsHeldBy(eventData)) return;
    // Ends the hold before the judge and the callbacks run.
    EndDrag();
    const std::vector<DropComponent*> targets = Targets();
    DropComponent* target = targets.empty() ? nullptr : targets.front();
    if (target) {
        if (!m_onIsCorrect) throw Platform::InvalidOperationException("DragComponent: a drop target was found but no judge was set up");
        if (m_onIsCorrect(target)) {
            // Closes the target first, so onCorrect runs with the target already taken and the
            // piece still gliding.
            Settle(target);
            if (m_onCorrect) m_onCorrect(target);
            HideShadow();
            if (m_onEndDrag) m_onEndDrag(target);
            return;
        }
        if (m_onIncorrect) m_onIncorrect(target);
    }
    // Reached with a wrong target or none; onEndDrag gets null when there was none.
    ReturnHome();
    HideShadow();
    if (m_onEndDrag) m_onEndDrag(target);
}

}  // namespace MyProject
