#include "Platform/App/InputEvents.h"

#include <algorithm>
#include "Platform/App/Input.h"

namespace Platform {

namespace {
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

void InputEventQueue::Push(InputEvent e) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->GetSystem<InputState>();
    using T = InputEvent::Type;
    const bool isPointer = e.type == T::PointerDown || e.type == T::PointerUp || e.type == T::PointerMove || e.type == T::PointerCancel;
    const bool isMouse = e.pointerId == kMousePointerId;
    // Only the left button makes the mouse a finger; its moves belong to whatever press is held.
    const bool isTouch = isPointer && (!isMouse || e.type == T::PointerMove || e.button == 0);
    if (isTouch) {
        const int id = e.pointerId;
        const auto drop = [&] {
            if (!isMouse) return false;  // fingers vanish below; the mouse still clicks
            e.asTouch = false;
            return true;
        };
        // Held fingers are tracked even with multi-touch on, so switching it off mid-touch drops the next one.
        if (Contains(m_droppedFingers, id)) {
            if (e.type == T::PointerUp || e.type == T::PointerCancel) std::erase(m_droppedFingers, id);
            if (!drop()) return;
        } else if (e.type == T::PointerDown) {
            if (!MultiTouchEnabled() && !m_heldFingers.empty() && !Contains(m_heldFingers, id)) {
                m_droppedFingers.push_back(id);
                if (!drop()) return;
            } else if (!Contains(m_heldFingers, id)) {
                m_heldFingers.push_back(id);
            }
        } else if (e.type == T::PointerUp || e.type == T::PointerCancel) {
            std::erase(m_heldFingers, id);
        }
    }
    m_events.push_back(std::move(e));
}

void InputEventQueue::OnPhase(FramePhase phase) {
    if (phase == FramePhase::EndOfFrame) m_events.clear();
}

MultiTouchOffScope::MultiTouchOffScope() { ++Engine::Current().GetSystem<InputEventQueue>().m_multiTouchOffCount; }

MultiTouchOffScope::~MultiTouchOffScope() {
    // At engine teardown the scenes go before the systems; with no queue left there is nothing to restore.
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* queue = engine->FindSystem<InputEventQueue>()) queue->m_multiTouchOffCount = std::max(0, queue->m_multiTouchOffCount - 1);
}

}  // namespace Platform
