#pragma once
#include <functional>
#include <optional>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenController/ElasticMover.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/EventInterfaces.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleComponents.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::TraceRoad::TraceRoad1 {

// One colour button: the car of its colour facing right; onClick on a tap.
class CarButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(RoadPuzzle::CarColorType carColorType, std::function<void()> onClick);
    RoadPuzzle::CarColorType ColorType() const { return m_carColorType; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_button;
    RoadPuzzle::CarSpriteSetting m_carSpriteSetting;

private:
    RoadPuzzle::CarColorType m_carColorType = RoadPuzzle::CarColorType::NONE;

public:
    PLATFORM_FIELDS(CarButton, m_spriteRenderer, m_button, m_carSpriteSetting)
};

// The car the child drives with a finger: it heads for the last point touched with a soft lag, its
// body meeting the walls and the road pieces' colliders, and swells while held. Close enough to the
// flag it calls OnHit once and is pulled onto the flag.
class DraggableCar final : public Sorvel::CacheableBehaviour,
                           public Platform::IPointerDownHandler,
                           public Platform::IDragHandler,
                           public Platform::IPointerUpHandler {
public:
    // The margin kept from each edge of the work area.
    static constexpr float kAreaMargin = 0.75f;
    static constexpr float kMaxSpeed = 50.0f;

    // A new task: no target, not cleared, out of the physics until SetDriving(true).
    void Setup(IWorkMixScene* workMixScene);
    // In the physics (walls and road edges stop the car) or out of it (the car moves freely with its task).
    void SetDriving(bool isDriving);
    void SetLastTarget(glm::vec2 worldPoint) { m_lastTarget = worldPoint; }
    std::optional<glm::vec2> LastTarget() const { return m_lastTarget; }
    bool IsDown() const { return m_isDown; }
    float Swell() const { return m_elasticMover.Scale(); }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    // The target kept inside the work area, less the margin.
    glm::vec2 ClampToArea(glm::vec2 target) const;

    bool IsCleared = false;
    std::function<void()> OnHit;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::Rigidbody2D> m_rigidbody2D;
    Platform::Ref<Platform::Node> m_root;
    Platform::Ref<Platform::Node> m_flag;
    float m_correctDistance = 0.6f;
    float m_defaultSmoothTime = 0.08f;
    float m_correctSmoothTime = 0.2f;
    float m_deceleration = 0.6f;
    float m_friction = 0.3f;
    float m_targetScale = 1.1f;

protected:
    void Update() override;

private:
    ElasticMover m_elasticMover{0.6f, 0.3f, 1.0f, 1.0f};
    IWorkMixScene* m_workMixScene = nullptr;
    glm::vec2 m_currentVelocity{0.0f};
    std::optional<glm::vec2> m_lastTarget;
    bool m_isDown = false;

public:
    PLATFORM_FIELDS(DraggableCar, m_spriteRenderer, m_rigidbody2D, m_root, m_flag, m_correctDistance, m_defaultSmoothTime, m_correctSmoothTime,
                    m_deceleration, m_friction, m_targetScale)
};

}  // namespace MyProject::TraceRoad::TraceRoad1
