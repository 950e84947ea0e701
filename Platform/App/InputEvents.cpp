#include "Platform/App/InputEvents.h"

#include "Platform/App/Input.h"

namespace Platform {

void InputEventQueue::Push(InputEvent e) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->GetSystem<InputState>();
    m_events.push_back(std::move(e));
}

void InputEventQueue::OnPhase(FramePhase phase) {
    if (phase == FramePhase::EndOfFrame) m_events.clear();
}

}  // namespace Platform
