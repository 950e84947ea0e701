/*
 * Moves a car toward the last touched point and reports when it reaches the flag. Pointer events
 * only store a world-space target; Update turns it into motion each frame, through the physics
 * body while that is simulated and by setting the node's position otherwise. After a hit the flag
 * becomes the target, and new touches are ignored once IsCleared is set. The colour buttons show a
 * car and pass taps on.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/TraceRoad1/TraceRoad1Components.h"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"

namespace MyProject::TraceRoad::TraceRoad1 {

PLATFORM_REGISTER_COMPONENT(CarButton, TraceRoad1CarButton);
PLATFORM_REGISTER_COMPONENT(DraggableCar, TraceRoad1DraggableCar);

namespace {

// Critically damped, as the engine's smoothing, with a top speed.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Close to e to the power -x. With smoothTime 0.08 and a frame of 0.016, omega is 25, x is 0.4
    // and this gives about 0.670.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec2 change = current - target;
    // Caps the distance that counts, and with it the speed: 50 * 0.08 = 4, so a target 10 units
    // away pulls like one 4 units away.
    const float maxChange = maxSpeed * smoothTime;
    if (glm::length(change) > maxChange) change = glm::normalize(change) * maxChange;
    const glm::vec2 to = current - change;
    const glm::vec2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    glm::vec2 output = to + (change + temp) * exp;
    // Never past the target.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        // output equals the target by now, so the velocity becomes zero and the car does not swing
        // on.
        velocity = (output - target) / std::max(deltaTime, 1e-6f);
    }
    return output;
}

}  // namespace

void CarButton::Setup(RoadPuzzle::CarColorType carColorType, std::function<void()> onClick) {
    m_carColorType = carColorType;
    m_spriteRenderer->SetSprite(m_carSpriteSetting.GetSprite(carColorType, NumberSelectOrder::DirectionType::RIGHT));
    if (ButtonEvent* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

void DraggableCar::Setup(IWorkMixScene* workMixScene) {
    m_workMixScene = workMixScene;
    // With no target, Update leaves the car where it stands until the first touch or
    // SetLastTarget.
    m_lastTarget.reset();
    m_currentVelocity = glm::vec2(0.0f);
    IsCleared = false;
    // Out of the physics while the task plays in or out: a body keeps its place in the world while
    // its parents slide, and would meet the colliders of the task beside it.
    SetDriving(false);
}

void DraggableCar::SetDriving(bool isDriving) {
    Platform::Rigidbody2D* body = m_rigidbody2D.Get();
    if (!body) return;
    body->SetVelocity(glm::vec2(0.0f));
    body->SetSimulated(isDriving);
    // The node may have moved while the body was out, so the body starts from where the node is
    // now.
    if (isDriving) body->SetPosition(glm::vec2(GetNode()->Position()));
}

void DraggableCar::OnPointerDown(Platform::PointerEventData& eventData) {
    m_isDown = true;
    OnDrag(eventData);
}

void DraggableCar::OnDrag(Platform::PointerEventData& eventData) {
    // After a hit m_lastTarget is the flag, and a late drag must not replace it.
    if (TapBlocker::IsBlock() || IsCleared) return;
    if (m_workMixScene && IWorkMixSceneExtensionMethods::IsPointerOverNode(*m_workMixScene)) return;
    if (m_workMixScene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_workMixScene);
    m_lastTarget = PointerEventDataExtensionMethods::GetWorldPosition(eventData);
}

// The target stays, so the car still finishes its way after the finger lifts.
void DraggableCar::OnPointerUp(Platform::PointerEventData&) { m_isDown = false; }

glm::vec2 DraggableCar::ClampToArea(glm::vec2 target) const {
    if (!m_workMixScene) return target;
    const Platform::Rect area = m_workMixScene->WorkArea().Rect();
    // area.x and area.y serve as the centre. A width of 10 gives (10 - 1.5) / 2 = 4.25 to each
    // side; max keeps a tiny area from handing clamp a lower bound above the upper one.
    const float halfWidth = std::max(0.0f, area.width - 2 * kAreaMargin) / 2, halfHeight = std::max(0.0f, area.height - 2 * kAreaMargin) / 2;
    return {std::clamp(target.x, area.x - halfWidth, area.x + halfWidth), std::clamp(target.y, area.y - halfHeight, area.y + halfHeight)};
}

void DraggableCar::Update() {
    m_elasticMover.SetDeceleration(m_deceleration);
    m_elasticMover.SetFriction(m_friction);
    m_elasticMover.SetTargetScale(m_isDown && !IsCleared ? m_targetScale : 1.0f);
    m_elasticMover.Update();
    if (Platform::SpriteRenderer* renderer = m_spriteRenderer.Get()) {
        const float s = m_elasticMover.Scale();
        renderer->GetNode()->SetLocalScale({s, s, 1.0f});
    }
    if (!m_lastTarget) return;
    Platform::Node* node = GetNode();
    const float dt = Platform::Time::deltaTime();
    const glm::vec2 target = ClampToArea(*m_lastTarget);
    const glm::vec2 at(node->Position());
    const glm::vec2 next = SmoothDamp(at, target, m_currentVelocity, IsCleared ? m_correctSmoothTime : m_defaultSmoothTime, kMaxSpeed, dt);
    // Moved by velocity, the body stops at a wall or a road's edge instead of passing through.
    Platform::Rigidbody2D* body = m_rigidbody2D.Get();
    if (body && body->simulated()) {
        // A frame of zero length would divide by zero; the body then keeps its last velocity.
        if (dt > 0.0f) body->SetVelocity((next - at) / dt);
    } else {
        node->SetPosition({next.x, next.y, node->Position().z});
    }
    if (IsCleared || !m_flag) return;
    // Compared in local positions, so the car and the flag need parents that share one origin.
    const glm::vec2 flag(m_flag->LocalPosition());
    if (glm::length(glm::vec2(node->LocalPosition()) - flag) > m_correctDistance) return;
    // The flag where it stands on screen: the task's root need not sit at the world's origin.
    m_lastTarget = glm::vec2(m_flag->Position());
    // IsCleared is not set here: the handler has to set it, or this is called again on each frame
    // within reach.
    if (OnHit) OnHit();
}

}  // namespace MyProject::TraceRoad::TraceRoad1
