#pragma once
#include <functional>
#include <optional>
#include <glm/vec3.hpp>
#include "Base/Scripts/UI/TweenController/ElasticMover.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// A piece of the title's scenery a finger can pick up: it follows the finger that holds it, grows a
// little while held and, when set to, springs back to its place once let go.
class TitleDraggable final : public Sorvel::CacheableBehaviour,
                             public Platform::IPointerDownHandler,
                             public Platform::IDragHandler,
                             public Platform::IPointerUpHandler {
public:
    static constexpr float HELD_SCALE = 1.2f;

    bool IsDrag() const { return m_isDrag; }
    void SetOnEndDrag(std::function<void()> onEndDrag) { m_onEndDrag = std::move(onEndDrag); }
    float ElasticScale() const { return m_elasticMover.Scale(); }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { m_onEndDrag = nullptr; }

private:
    // Events count only from the pointer that holds the object (any while none does).
    bool Holds(const Platform::PointerEventData& eventData) const;
    glm::vec3 WorldPointOf(const Platform::PointerEventData& eventData) const;

    Platform::Ref<Platform::Camera> m_camera;
    bool m_isGoBack = false;
    float m_speed = 0.1f;
    float m_damping = 0.8f;
    ElasticMover m_elasticMover{0.6f, 0.3f, 1.0f, 1.0f};
    glm::vec3 m_offset{0.0f};
    glm::vec3 m_defaultLocalScale{1.0f};
    glm::vec3 m_defaultLocalPosition{0.0f};
    glm::vec3 m_velocity{0.0f};
    std::optional<int> m_pointerId;
    bool m_isDrag = false;
    std::function<void()> m_onEndDrag;

public:
    PLATFORM_FIELDS(TitleDraggable, m_camera, m_isGoBack, m_speed, m_damping)
};

}  // namespace MyProject
