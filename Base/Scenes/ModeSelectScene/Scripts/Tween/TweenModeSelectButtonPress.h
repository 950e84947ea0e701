/*
 * Declares a button that keeps a pressed flag from pointer events and a spring-driven scale.
 * Owners attach callbacks at run time, while the setting, the target node and the opt-out flag are
 * serialized.
 */
#pragma once
#include <functional>
#include "Base/Scenes/ModeSelectScene/Scripts/Tween/TweenModeSelectButtonPressSetting.h"
#include "Base/Scripts/UI/TweenController/ElasticMover.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {

// A mode button that swells while the finger is on it, one spring step per frame.
class TweenModeSelectButtonPress final : public Sorvel::CacheableBehaviour,
                                         public Platform::IPointerDownHandler,
                                         public Platform::IPointerUpHandler,
                                         public Platform::IPointerExitHandler {
public:
    // There is one slot per event: a later call replaces the earlier action, and an empty function
    // switches it off.
    void SetOnPointerDown(std::function<void()> action) { m_onPointerDown = std::move(action); }
    void SetOnPointerExit(std::function<void()> action) { m_onPointerExit = std::move(action); }
    // Turns false when the finger slides off, even if it is still on the screen.
    bool IsPointerDown() const { return m_isPointerDown; }
    const ElasticMover& Mover() const { return m_elasticMover; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // May be left empty; Update then uses the setting type's default values.
    Platform::Ref<TweenModeSelectButtonPressSetting> m_setting;
    // The node to scale; when empty, the button's own node is scaled.
    Platform::Ref<Platform::Node> m_rectTransform;
    bool m_isIgnoreElasticMover = false;
    // Update sets deceleration, friction and target again before each step, so tuning belongs in
    // the setting component, not in these starting values.
    ElasticMover m_elasticMover{0.6f, 0.3f, 1.0f, 1.0f};
    bool m_isPointerDown = false;
    std::function<void()> m_onPointerDown;
    std::function<void()> m_onPointerExit;

public:
    PLATFORM_FIELDS(TweenModeSelectButtonPress, m_setting, m_rectTransform, m_isIgnoreElasticMover)
};

}  // namespace MyProject
