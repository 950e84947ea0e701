#include "Work/Scripts/Common/Common/Component/Rocket/RocketCore.h"
#include <algorithm>
#include <glm/geometric.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/TrailRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(RocketCore, RocketCore);

namespace {

// The critically damped step, its pull limited so that the rocket never goes faster than maxSpeed.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const float maxChange = maxSpeed * smoothTime;
    const glm::vec2 change = current - target;
    const float length = glm::length(change);
    if (length > maxChange) target = current - change / length * maxChange;
    glm::vec3 velocity3(velocity, 0.0f);
    const glm::vec3 next = UISmoothButtonAnimation::SmoothDamp({current, 0.0f}, {target, 0.0f}, velocity3, smoothTime, deltaTime);
    velocity = {velocity3.x, velocity3.y};
    return {next.x, next.y};
}

}  // namespace

void RocketCore::Setup(IWorkMixScene* workMixScene) {
    if (!workMixScene) throw Platform::ArgumentNullException("workMixScene");
    m_workMixScene = workMixScene;
    Platform::Ref<RocketCore> self(this);
    auto subscription = Sorvel::AsyncMessageBroker::Add<AfterPlayInAsyncSignal>([self](const AfterPlayInAsyncSignal&) -> Platform::Task<> {
        if (RocketCore* rocket = self.Get()) rocket->SetTrailRendererEnabled(true);
        co_return;
    });
    Sorvel::IDisposableAddToExtensionMethods::AddTo(subscription, GetNode());
}

void RocketCore::SetTrailRendererEnabled(bool enabled) {
    if (auto* trail = m_trailRenderer.Get()) trail->SetEnabled(enabled);
}

void RocketCore::OnDrag(Platform::PointerEventData& eventData) {
    if (TapBlocker::IsBlock() || IsCleared) return;
    if (m_workMixScene && IWorkMixSceneExtensionMethods::IsPointerOverNode(*m_workMixScene)) return;
    if (m_workMixScene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_workMixScene);
    m_lastTarget = PointerEventDataExtensionMethods::GetWorldPosition(eventData);
    if (OnDragAction) OnDragAction();
}

void RocketCore::Update() {
    if (IsEnded || !m_lastTarget || !m_workMixScene) return;
    const Platform::Rect area = m_workMixScene->WorkArea().Rect();
    const float halfWidth = std::max(0.0f, area.width / 2 - MARGIN);
    const float halfHeight = std::max(0.0f, area.height / 2 - MARGIN);
    const glm::vec2 target{std::clamp(m_lastTarget->x, area.x - halfWidth, area.x + halfWidth),
                           std::clamp(m_lastTarget->y, area.y - halfHeight, area.y + halfHeight)};
    const glm::vec3 at = position();
    const glm::vec2 from{at.x, at.y};
    const glm::vec2 next = SmoothDamp(from, target, m_currentVelocity, SMOOTH_TIME, MAX_SPEED, Platform::Time::deltaTime());
    SetPosition(glm::vec3(next, at.z));
    if (glm::length(next - from) > TURN_MIN_STEP) SetLocalEulerAngleZ(MyProjectUtils::GetAngle(from, next));
}

}  // namespace MyProject
