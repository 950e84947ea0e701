/*
 * Pointer events reach the button as a click, which runs the click action unless taps are blocked,
 * or as a press, which sets a held flag. The per-frame update times the hold from that flag and
 * raises the long-press callbacks; release and exit clear it and raise the cancel callback. Stored
 * actions are copied before they are called, so a callback may replace or clear them. The scopes
 * and the awaitable click hold weak references, since the button or its parts may be destroyed
 * before they finish.
 */
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/LayoutRule/GrayOutComponent.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/ExecuteEvents.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ButtonEvent, ButtonEvent);

void ButtonEvent::ClearEvent() {
    m_onClick = nullptr;
    m_onLongPressing = nullptr;
    m_onLongPressed = nullptr;
    m_onCancelLongPress = nullptr;
}

// Waits by taking over the click action. Setting another click action meanwhile, or calling this
// again, leaves the earlier wait to end only when the button is destroyed.
Platform::Task<void> ButtonEvent::OnClickAsync() {
    Platform::TaskCompletionSource<void> clicked;
    m_onClick = [clicked]() mutable { clicked.TrySetResult(); };
    Platform::Ref<ButtonEvent> self(this);
    // A button destroyed before its click ends the wait as cancelled instead of leaving it hanging.
    auto registration = GetNode()->DestroyToken().Register([clicked]() mutable { clicked.TrySetCanceled(); });
    try {
        co_await clicked.GetTask();
    } catch (...) {
        registration.Dispose();
        throw;
    }
    registration.Dispose();
    // The button may be gone by the time the wait resumes, so the member is touched only through
    // the checked reference.
    if (self) m_onClick = nullptr;
}

Platform::Graphic* ButtonEvent::GraphicCache() {
    if (!m_graphicCache) m_graphicCache = GetNode()->GetComponent<Platform::Graphic>();
    return m_graphicCache.Get();
}

Platform::Collider2D* ButtonEvent::Collider2DCache() {
    if (!m_collider2DCache) m_collider2DCache = GetNode()->GetComponent<Platform::Collider2D>();
    return m_collider2DCache.Get();
}

GrayOutComponent* ButtonEvent::GrayOutComponentCache() {
    if (!m_grayOutComponentCache) {
        // The search includes inactive children, so a switched-off grey-out is reused instead of a
        // second one being added.
        auto* found = GetNode()->GetComponentInChildren<GrayOutComponent>(true);
        if (!found) {
            // The grey-out dims through a canvas group of its own node.
            if (!GetNode()->GetComponent<Platform::CanvasGroup>()) GetNode()->AddComponent<Platform::CanvasGroup>();
            found = GetNode()->AddComponent<GrayOutComponent>();
        }
        m_grayOutComponentCache = found;
    }
    return m_grayOutComponentCache.Get();
}

void ButtonEvent::SetGrayOut(bool isGrayOut) {
    if (auto* grayOut = GrayOutComponentCache()) grayOut->Setup(isGrayOut);
}

void ButtonEvent::SetRaycastTarget(bool raycastTarget) {
    if (auto* g = GraphicCache()) g->SetRaycastTarget(raycastTarget);
}

std::shared_ptr<Sorvel::IDisposable> ButtonEvent::DisableRaycastTargetScope() {
    auto* g = GraphicCache();
    // Only the scope that really switched the graphic off may switch it on again. With two nested
    // scopes the inner one is empty, so disposing it does not re-enable taps while the outer one
    // is still open.
    if (!g || !g->raycastTarget()) return Sorvel::Disposable::Empty();
    g->SetRaycastTarget(false);
    return Sorvel::Disposable::Create([graphic = Platform::Ref<Platform::Graphic>(g)] {
        if (auto* live = graphic.Get()) live->SetRaycastTarget(true);
    });
}

void ButtonEvent::SetCollider2DEnabled(bool enabled) {
    if (auto* c = Collider2DCache()) c->SetEnabled(enabled);
}

std::shared_ptr<Sorvel::IDisposable> ButtonEvent::DisableCollider2DScope() {
    auto* c = Collider2DCache();
    // Same rule as for the graphic: a collider that was already off stays off after disposal.
    if (!c || !c->Enabled()) return Sorvel::Disposable::Empty();
    c->SetEnabled(false);
    return Sorvel::Disposable::Create([collider = Platform::Ref<Platform::Collider2D>(c)] {
        if (auto* live = collider.Get()) live->SetEnabled(true);
    });
}

// A missing collider or graphic does not prevent the click; only a present one that is switched
// off does. True means the event was sent, not that the action ran, as OnPointerClick may still
// drop it while taps are blocked.
bool ButtonEvent::Click() {
    if (auto* c = Collider2DCache(); c && !c->Enabled()) return false;
    if (auto* g = GraphicCache(); g && !g->raycastTarget()) return false;
    Platform::PointerEventData data(Platform::EventSystem::current());
    // Sent as a pointer event rather than by calling the action directly, so other click handlers
    // on the node, such as the click sound, react too.
    Platform::ExecuteEvents::ExecuteHierarchy<Platform::IPointerClickHandler>(GetNode(), data);
    return true;
}

void ButtonEvent::OnPointerClick(Platform::PointerEventData&) {
    if (TapBlocker::IsBlock()) return;
    if (m_onClick) {
        auto action = m_onClick;  // the action may replace itself
        action();
    }
}

void ButtonEvent::OnPointerDown(Platform::PointerEventData&) { m_isDown = true; }

void ButtonEvent::OnPointerUp(Platform::PointerEventData&) { EndPress(); }

void ButtonEvent::OnPointerExit(Platform::PointerEventData&) { EndPress(); }

// Shared by release and exit. It does not check for a press, so the cancel callback also comes
// when the pointer merely leaves the button, and twice when an exit and a release both arrive.
void ButtonEvent::EndPress() {
    m_isDown = false;
    if (m_onCancelLongPress) {
        auto action = m_onCancelLongPress;
        action();
    }
}

void ButtonEvent::Update() {
    if (!m_isDown) {
        // The time is cleared here, not in EndPress, so LongPressTime() still gives the length of
        // the hold until the next update.
        m_longPressTime = 0.0f;
        return;
    }
    m_longPressTime += Platform::Time::deltaTime();
    // Raised before the long-pressed callback, so in the frame that reaches the limit the listener
    // gets the time first.
    if (m_onLongPressing) {
        auto action = m_onLongPressing;
        action(m_longPressTime);
    }
    // Sixty float steps of 1/60 fall just short of 1; the hold still lasted a full second.
    constexpr float kTolerance = 1e-4f;
    // The limit is in effect 0.9999 s: at 60 frames per second the 60th frame of the hold passes,
    // while the 59th, at about 0.983, does not.
    if (m_longPressTime >= LONG_PRESS_TIME - kTolerance && m_onLongPressed) {
        auto action = m_onLongPressed;
        action();
    }
}

// Ends a hold without raising the cancel callback; re-enabling the button starts from a fresh
// state.
void ButtonEvent::OnDisable() {
    m_isDown = false;
    m_longPressTime = 0.0f;
}

// Dropping the callbacks also releases whatever they captured.
void ButtonEvent::OnDestroy() { ClearEvent(); }

}  // namespace MyProject
