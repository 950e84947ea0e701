/*
 * Clears the stroke's mode in two ways: by the ended event of a followed touch, and by a check of
 * all input each frame. The check also covers the mouse and a component that follows no touch.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareStateComponent.h"
#include <algorithm>
#include "Platform/App/Input.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareStateComponent, DrawSquareStateComponent);

void DrawSquareStateComponent::Awake() {
    if (auto* touch = m_singleTouchEvent.Get()) Follow(touch);
}

void DrawSquareStateComponent::Follow(Sorvel::SingleTouchEvent* singleTouchEvent) {
    if (!singleTouchEvent) return;
    singleTouchEvent->OnEndedAction().Add(this, [this](glm::vec2) { m_isDraw.reset(); });
}

void DrawSquareStateComponent::LateUpdate() {
    const auto& touches = Platform::Input::touches();
    // A touch may still be listed in the frame it ends, so its phase counts.
    const bool anyTouchDown = std::any_of(touches.begin(), touches.end(), [](const Platform::Touch& t) {
        return t.phase != Platform::TouchPhase::Ended && t.phase != Platform::TouchPhase::Canceled;
    });
    if (!anyTouchDown && !Platform::Input::GetMouseButton(0)) m_isDraw.reset();
}

}  // namespace MyProject
