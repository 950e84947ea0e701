/*
 * Steers a rocket by splitting the work between events and frames: an accepted drag stores a world
 * position, and each update glides towards it and turns the nose. The trail is switched
 * separately, by a signal that Setup subscribes to. IsCleared closes the drag side while IsEnded
 * closes the movement side, so a cleared rocket can still finish its glide.
 */
#include "Work/Scripts/Common/Common/Component/Rocket/RocketCore.h"
#include <glm/geometric.hpp>
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/TrailRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/Rocket/FingerFollow.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(RocketCore, RocketCore);

void RocketCore::Setup(IWorkMixScene* workMixScene) {
    if (!workMixScene) throw Platform::ArgumentNullException("workMixScene");
    m_workMixScene = workMixScene;
    // The handler may run long after Setup, so it holds a Ref and looks the rocket up again
    // instead of keeping a bare this.
    Platform::Ref<RocketCore> self(this);
    auto subscription = Sorvel::AsyncMessageBroker::Add<AfterPlayInAsyncSignal>([self](const AfterPlayInAsyncSignal&) -> Platform::Task<> {
        if (RocketCore* rocket = self.Get()) rocket->SetTrailRendererEnabled(true);
        co_return;
    });
    // Ties the subscription to the node. Each call of Setup adds another one.
    Sorvel::IDisposableAddToExtensionMethods::AddTo(subscription, GetNode());
}

void RocketCore::SetTrailRendererEnabled(bool enabled) {
    if (auto* trail = m_trailRenderer.Get()) trail->SetEnabled(enabled);
}

void RocketCore::OnDrag(Platform::PointerEventData& eventData) {
    if (IsCleared || !FingerFollow::AcceptDrag(m_workMixScene)) return;
    m_lastTarget = PointerEventDataExtensionMethods::GetWorldPosition(eventData);
    if (OnDragAction) OnDragAction();
}

void RocketCore::Update() {
    // Until the first accepted drag there is no target, and the rocket keeps its starting place
    // and heading.
    if (IsEnded || !m_lastTarget || !m_workMixScene) return;
    const glm::vec3 at = position();
    const glm::vec2 from{at.x, at.y};
    const glm::vec2 next = FingerFollow::Step(m_workMixScene->WorkArea().Rect(), from, *m_lastTarget, m_currentVelocity, Platform::Time::deltaTime());
    SetPosition(glm::vec3(next, at.z));
    if (glm::length(next - from) > TURN_MIN_STEP) SetLocalEulerAngleZ(MyProjectUtils::GetAngle(from, next));
}

}  // namespace MyProject
