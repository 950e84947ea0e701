#pragma once
#include <functional>
#include <optional>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/TrailRenderer.h"
#include "Platform/UI/EventInterfaces.h"
#include "Work/Scripts/Common/Common/Component/Rocket/FingerFollow.h"

namespace MyProject {

class IWorkMixScene;

// A rocket that the child steers with a finger: it glides after the last finger place (critically
// damped, at most MAX_SPEED), kept MARGIN inside the work area, nose in the direction of travel,
// drawing a trail once the task has played in. The work says when the goal is reached.
class RocketCore final : public Sorvel::CacheableBehaviour, public Platform::IDragHandler {
public:
    static constexpr float MARGIN = FingerFollow::MARGIN;
    static constexpr float SMOOTH_TIME = FingerFollow::SMOOTH_TIME;
    static constexpr float MAX_SPEED = FingerFollow::MAX_SPEED;
    // Shorter steps keep the heading, so the rocket does not spin while it settles.
    static constexpr float TURN_MIN_STEP = 0.01f;

    void Setup(IWorkMixScene* workMixScene);
    void SetTrailRendererEnabled(bool enabled);

    // The goal is reached: new drags are ignored, the rocket still glides to the last target.
    bool IsCleared = false;
    // The rocket stops where it is.
    bool IsEnded = false;
    // After every accepted drag.
    std::function<void()> OnDragAction;

    std::optional<glm::vec2> LastTarget() const { return m_lastTarget; }

    void OnDrag(Platform::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    Platform::Ref<Platform::TrailRenderer> m_trailRenderer;
    PLATFORM_FIELDS(RocketCore, m_trailRenderer)

    IWorkMixScene* m_workMixScene = nullptr;
    glm::vec2 m_currentVelocity{0.0f};
    std::optional<glm::vec2> m_lastTarget;
};

}  // namespace MyProject
