#pragma once
#include <optional>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// A two-layer button: the front glides down onto the back while held, by the finger or by code.
class UISmoothButtonAnimation final : public Sorvel::CacheableBehaviour,
                                      public Platform::IPointerDownHandler,
                                      public Platform::IPointerUpHandler,
                                      public Platform::IPointerExitHandler {
public:
    static constexpr float SMOOTH_TIME = 0.05f;

    // The back layer's position while held, else the front layer's rest position.
    glm::vec3 Target();
    void SetIsDown(bool value);
    // Also puts the front layer on its goal at once.
    void SetIsDownAndMove(bool value);
    bool IsDown() const { return m_isDown; }
    void SetLayers(Platform::Node* back, Platform::Node* front) {
        m_back = back;
        m_front = front;
    }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

    // The standard critically damped step; never overshoots the target.
    static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime);

protected:
    void Awake() override { Initialize(); }
    void OnDisable() override { Initialize(); }
    void Update() override;

private:
    void Initialize();

    Platform::Ref<Platform::Node> m_back;
    Platform::Ref<Platform::Node> m_front;
    bool m_isInitialized = false;
    bool m_isDown = false;
    std::optional<glm::vec3> m_defaultLocalPosition;
    glm::vec3 m_velocity{0.0f};
    PLATFORM_FIELDS(UISmoothButtonAnimation, m_back, m_front)
};

// Keeps a mask's top edge on the front layer's top edge, so the front layer shows only above the back.
class UISmoothButtonAnimationLockMask final : public Sorvel::CacheableBehaviour {
protected:
    void LateUpdate() override;

private:
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<Platform::RectTransform> m_front;
    PLATFORM_FIELDS(UISmoothButtonAnimationLockMask, m_rectTransform, m_front)
};

}  // namespace MyProject
