/*
 * Turns drag events into a stored target and lets the per-frame update move the elephant towards
 * it. The two halves share only that target and the scene, so a drag changes no position by
 * itself. Setup has to supply the scene before any movement happens.
 */
#include "Work/Scripts/Common/Common/Component/Rocket/ElephantCore.h"
#include <glm/geometric.hpp>
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/Rocket/FingerFollow.h"

namespace MyProject::MoveRocket {

PLATFORM_REGISTER_COMPONENT(ElephantCore, ElephantCore);

void ElephantCore::Setup(IWorkMixScene* workMixScene, glm::vec2 currentPosition, glm::vec2 nextPosition) {
    if (!workMixScene) throw Platform::ArgumentNullException("workMixScene");
    m_workMixScene = workMixScene;
    // Only x is compared: from x = 2 to x = -1 faces left, while an equal x faces right.
    Face(nextPosition.x < currentPosition.x);
}

bool ElephantCore::IsFacingLeft() const {
    const Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    return picture && picture->flipX();
}

void ElephantCore::Face(bool left) {
    if (auto* picture = m_spriteRenderer.Get()) picture->SetFlipX(left);
}

void ElephantCore::OnDrag(Platform::PointerEventData& eventData) {
    if (IsCleared || !FingerFollow::AcceptDrag(m_workMixScene)) return;
    m_lastTarget = PointerEventDataExtensionMethods::GetWorldPosition(eventData);
    // Runs after the target is stored, so LastTarget() already gives the new place inside the
    // callback.
    if (OnDragAction) OnDragAction();
}

void ElephantCore::Update() {
    if (IsEnded || !m_lastTarget || !m_workMixScene) return;
    const glm::vec3 at = position();
    const glm::vec2 from{at.x, at.y};
    const glm::vec2 next = FingerFollow::Step(m_workMixScene->WorkArea().Rect(), from, *m_lastTarget, m_currentVelocity, Platform::Time::deltaTime());
    SetPosition(glm::vec3(next, at.z));
    // The facing follows the step really taken, not the finger, which may lie outside the work
    // area.
    if (glm::length(next - from) > TURN_MIN_STEP) Face(next.x < from.x);
}

}  // namespace MyProject::MoveRocket
