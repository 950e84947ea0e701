#pragma once
#include <glm/vec3.hpp>
#include "Base/Scripts/UI/TweenController/ElasticMover.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// A button that squashes (small) or swells (big) while held and springs back with an overshoot.
// It animates even while taps are blocked; only ButtonEvent ignores the click.
class ButtonAnimation final : public Sorvel::CacheableBehaviour,
                              public Platform::IPointerDownHandler,
                              public Platform::IPointerUpHandler,
                              public Platform::IPointerExitHandler {
public:
    enum class Type { BIG = 0, SMALL = 1 };
    static constexpr float DEFAULT_SCALE = 1.0f;

    struct TypeSetting {
        float pressedScale;
        float deceleration;
        float friction;
    };
    // ArgumentOutOfRangeException for a value outside the enumeration.
    static TypeSetting SettingOf(Type type);

    Type GetType() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    bool IsDown() const { return m_isDown; }
    const ElasticMover& Spring() const { return m_elasticMover; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Type m_type = Type::SMALL;
    ElasticMover m_elasticMover;
    bool m_isDown = false;
    glm::vec3 m_defaultLocalScale{1.0f};
    float m_targetScale = DEFAULT_SCALE;
    PLATFORM_FIELDS(ButtonAnimation, m_type)
};

}  // namespace MyProject
