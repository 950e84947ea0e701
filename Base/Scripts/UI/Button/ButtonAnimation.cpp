/*
 * Pointer events only flip a held flag; the per-frame update turns that flag into a goal for the
 * spring, advances the spring and writes its scale to the node. The spring works relative to 1,
 * and the node's own scale, captured in Awake, is multiplied in at the end.
 */
#include "Base/Scripts/UI/Button/ButtonAnimation.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ButtonAnimation, ButtonAnimation);

ButtonAnimation::TypeSetting ButtonAnimation::SettingOf(Type type) {
    switch (type) {
        case Type::BIG: return {1.1f, 0.6f, 0.3f};
        case Type::SMALL: return {0.95f, 0.25f, 0.7f};
    }
    throw Platform::ArgumentOutOfRangeException("type");
}

void ButtonAnimation::Awake() { m_defaultLocalScale = localScale(); }

void ButtonAnimation::OnEnable() {
    m_elasticMover.SetAmplitude(0.0f);
    m_elasticMover.SetScale(1.0f);
    SetLocalScale(m_defaultLocalScale);
}

void ButtonAnimation::OnPointerDown(Platform::PointerEventData&) { m_isDown = true; }
void ButtonAnimation::OnPointerUp(Platform::PointerEventData&) { m_isDown = false; }
void ButtonAnimation::OnPointerExit(Platform::PointerEventData&) { m_isDown = false; }

void ButtonAnimation::Update() {
    // Looked up every frame, so a type changed by SetType takes effect at the next update.
    const TypeSetting setting = SettingOf(m_type);
    m_targetScale = setting.pressedScale;
    m_elasticMover.SetDeceleration(setting.deceleration);
    m_elasticMover.SetFriction(setting.friction);
    m_elasticMover.SetTargetScale(m_isDown ? m_targetScale : DEFAULT_SCALE);
    m_elasticMover.Update();
    // A node resting at scale 2 with the SMALL setting settles at 2 * 0.95 = 1.9 while held.
    SetLocalScale(m_defaultLocalScale * m_elasticMover.Scale());
}

}  // namespace MyProject
