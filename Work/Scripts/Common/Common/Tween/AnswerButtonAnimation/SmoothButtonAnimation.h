#pragma once
#include <optional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// A two-layer world button: the front slides down onto the back while a finger is on it, on
// unscaled time so it still moves while the game is paused.
class SmoothButtonAnimation final : public Sorvel::CacheableBehaviour,
                                    public Platform::IPointerDownHandler,
                                    public Platform::IPointerUpHandler,
                                    public Platform::IPointerExitHandler {
public:
    static constexpr float SMOOTH_TIME = 0.05f;

    void ResetToDefault() { m_isDown = false; }
    bool IsDown() const { return m_isDown; }
    void SetLayers(Platform::Node* back, Platform::Node* front) {
        m_back = back;
        m_front = front;
    }

    void OnPointerDown(Platform::PointerEventData&) override { m_isDown = true; }
    void OnPointerUp(Platform::PointerEventData&) override { m_isDown = false; }
    void OnPointerExit(Platform::PointerEventData&) override { m_isDown = false; }

protected:
    void OnDisable() override { ResetToDefault(); }
    void Update() override;

private:
    Platform::Ref<Platform::Node> m_back;
    Platform::Ref<Platform::Node> m_front;
    std::optional<float> m_defaultLocalPositionY;  // taken on the first frame
    bool m_isDown = false;
    float m_velocity = 0.0f;
    PLATFORM_FIELDS(SmoothButtonAnimation, m_back, m_front)
};

}  // namespace MyProject
