/*
 * Moves an arrow with one held pointer and turns its position into a slot index. Setup builds the
 * row of slots, and later calls compare the arrow's local x with it. A press claims the arrow,
 * drags move it and report nearby slots, and the release frees it, starts the glide and reports
 * the final slot.
 */
#include "Work/Scripts/Common/Common/Component/DraggableArrow/DraggableArrow.h"
#include <cmath>
#include <limits>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/PointerEventData.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadow.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DraggableArrow, DraggableArrow);

namespace {
// Slack for comparing floats; it has to stay well below the slot spacing, or neighbouring slots
// would count as the same.
constexpr float kSameX = 0.001f;
}  // namespace

void DraggableArrow::Setup(float defaultLocalPositionX, std::function<void(int)> onDrag, std::function<void(int)> onPointerUp) {
    if (!onDrag || !onPointerUp) throw Platform::ArgumentNullException(!onDrag ? "onDrag" : "onPointerUp");
    SetLocalPositionX(defaultLocalPositionX);
    m_onDrag = std::move(onDrag);
    m_onPointerUp = std::move(onPointerUp);
    m_layoutPositionXs.clear();
    // Half the row's length, which centres it on 0: nine slots spaced 1 apart give 4, so they run
    // from -4 to 4.
    const float half = static_cast<float>(m_layoutPositionCount - 1) / 2.0f * m_layoutSpacing;
    for (int i = 0; i < m_layoutPositionCount; ++i) m_layoutPositionXs.push_back(static_cast<float>(i) * m_layoutSpacing - half);
}

// For the values -1, 0, 1 and a target of 0.5 the smallest distance is 0.5, shared by 0 and 1, and
// 0 is returned. An empty list returns the target itself.
float DraggableArrow::Nearest(const std::vector<float>& values, float target) {
    float smallest = std::numeric_limits<float>::infinity();
    for (float v : values) smallest = std::min(smallest, std::abs(v - target));
    for (float v : values)
        if (std::abs(std::abs(v - target) - smallest) <= kSameX) return v;
    return target;
}

float DraggableArrow::GetLayoutPositionX() { return Nearest(m_layoutPositionXs, localPosition().x); }

int DraggableArrow::GetSelectedIndex(float layoutPositionX) const {
    for (size_t i = 0; i < m_layoutPositionXs.size(); ++i)
        if (std::abs(m_layoutPositionXs[i] - layoutPositionX) <= kSameX) return static_cast<int>(i);
    return -1;
}

void DraggableArrow::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!m_state.Start(eventData.pointerId)) return;
    if (auto* shadow = m_dragShadow.Get()) shadow->Show();
    // A glide still running would keep pulling the arrow away from the finger.
    m_tween.Kill();
    Sorvel::MessageBroker::Send(BeginDragSignal{});
    SetPositionX(PointerEventDataExtensionMethods::GetWorldPositionX(eventData));
}

void DraggableArrow::OnDrag(Platform::PointerEventData& eventData) {
    if (!m_state.IsHeldBy(eventData.pointerId)) return;
    SetPositionX(PointerEventDataExtensionMethods::GetWorldPositionX(eventData));
    const float slot = GetLayoutPositionX();
    // Between slots nothing is reported: with spacing 1 and distance 0.3, x = 2.2 reports slot 2
    // (index 6 of nine), while x = 2.4 is 0.4 away and stays silent.
    if (std::abs(slot - localPosition().x) < m_distance && m_onDrag) m_onDrag(GetSelectedIndex(slot));
}

void DraggableArrow::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!m_state.IsHeldBy(eventData.pointerId)) return;
    m_state.End();
    const float slot = GetLayoutPositionX();
    m_tween.Kill();
    m_tween = Platform::DOLocalMoveX(transform(), slot, m_moveDuration).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
    if (auto* shadow = m_dragShadow.Get()) shadow->Hide();
    // Called as the glide starts, not when it ends, and without the distance limit of OnDrag: a
    // release at 2.4 still reports index 6.
    if (m_onPointerUp) m_onPointerUp(GetSelectedIndex(slot));
}

}  // namespace MyProject
