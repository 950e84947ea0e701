/*
 * Lets one pointer at a time drag a node through the world, with an elastic change of scale while
 * held. The pointer events set m_pointerId, m_isDrag and the grab offset; Update reads m_isDrag to
 * choose the target scale and to hold back the return spring. Awake records the scale and place
 * that Update works from.
 */
#include "Base/Scenes/TitleScene/Scripts/Tween/TitleDraggable.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CameraExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/PointerEventData.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TitleDraggable, TitleDraggable);

void TitleDraggable::Awake() {
    m_defaultLocalScale = GetNode()->LocalScale();
    m_defaultLocalPosition = GetNode()->LocalPosition();
}

// With no holder any pointer passes, which lets OnPointerDown claim the object; a second finger is
// then refused until the first lifts.
bool TitleDraggable::Holds(const Platform::PointerEventData& eventData) const { return !m_pointerId || *m_pointerId == eventData.pointerId; }

glm::vec3 TitleDraggable::WorldPointOf(const Platform::PointerEventData& eventData) const {
    const glm::vec2 p = Sorvel::CameraExtensionMethods::ScreenToWorldPoint2D(m_camera.Get(), glm::vec3(eventData.position, 0.0f));
    return {p.x, p.y, 0.0f};
}

void TitleDraggable::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!Holds(eventData) || !m_camera) return;
    m_pointerId = eventData.pointerId;
    m_isDrag = true;
    const glm::vec3 position = GetNode()->Position();
    const glm::vec3 pointer = WorldPointOf(eventData);
    // Keeps the grabbed spot under the finger: a node at x 5 grabbed at x 3 has offset 2, so a
    // pointer at x 7 puts it at x 9. Without it the node's origin would jump to the finger.
    m_offset = {position.x - pointer.x, position.y - pointer.y, 0.0f};
    SeTypeExtensionMethods::Play(SeType::POCO);
}

void TitleDraggable::OnDrag(Platform::PointerEventData& eventData) {
    if (!m_isDrag || !Holds(eventData) || !m_camera) return;
    const glm::vec3 pointer = WorldPointOf(eventData);
    GetNode()->SetPosition({pointer.x + m_offset.x, pointer.y + m_offset.y, 0.0f});
}

void TitleDraggable::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!m_isDrag || !Holds(eventData)) return;
    m_isDrag = false;
    // Frees the object for the next pointer, before the callback runs.
    m_pointerId.reset();
    if (m_onEndDrag) m_onEndDrag();
}

void TitleDraggable::Update() {
    m_elasticMover.SetTargetScale(m_isDrag ? HELD_SCALE : 1.0f);
    m_elasticMover.Update();
    // Scaled from the recorded default, not from the current scale, so the factor doesn't build up
    // over frames.
    GetNode()->SetLocalScale(m_defaultLocalScale * m_elasticMover.Scale());
    if (!m_isGoBack || m_isDrag) return;
    // Per frame, not per second: the spring is tuned in frames.
    const glm::vec3 position = GetNode()->LocalPosition();
    const glm::vec3 accel = (m_defaultLocalPosition - position) * m_speed;
    // With speed 0.1 and damping 0.8, a node at rest 100 units away gets velocity 8 in the first
    // frame (92 left), then (8 + 9.2) * 0.8 = 13.76 (78.24 left).
    m_velocity = (m_velocity + accel) * m_damping;
    GetNode()->SetLocalPosition(position + m_velocity);
}

}  // namespace MyProject
