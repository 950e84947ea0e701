/*
 * Turns pointer events into a pressed flag and lets Update move the scale towards the matching
 * size. The events never touch the scale themselves, so a quick tap still moves smoothly.
 */
#include "Base/Scenes/ModeSelectScene/Scripts/Tween/TweenModeSelectButtonPress.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenModeSelectButtonPressSetting, TweenModeSelectButtonPressSetting);
PLATFORM_REGISTER_COMPONENT(TweenModeSelectButtonPress, TweenModeSelectButtonPress);

void TweenModeSelectButtonPress::OnPointerDown(Platform::PointerEventData&) {
    m_isPointerDown = true;
    if (m_onPointerDown) m_onPointerDown();
}

void TweenModeSelectButtonPress::OnPointerUp(Platform::PointerEventData&) { m_isPointerDown = false; }

// Sliding off the button counts as letting go, but only this path, not OnPointerUp, runs the exit
// callback.
void TweenModeSelectButtonPress::OnPointerExit(Platform::PointerEventData&) {
    m_isPointerDown = false;
    if (m_onPointerExit) m_onPointerExit();
}

void TweenModeSelectButtonPress::Update() {
    // Only the scaling stops here; the pressed flag and the callbacks keep working.
    if (m_isIgnoreElasticMover) return;
    const TweenModeSelectButtonPressSetting* setting = m_setting.Get();
    // Used when no shared setting is assigned: scale 1.1 while pressed, 1.0 at rest.
    const TweenModeSelectButtonPressSetting defaults;
    if (!setting) setting = &defaults;
    m_elasticMover.SetDeceleration(setting->Deceleration);
    m_elasticMover.SetFriction(setting->Friction);
    m_elasticMover.SetTargetScale(m_isPointerDown ? setting->TargetScale : setting->DefaultScale);
    m_elasticMover.Update();
    Platform::Node* node = m_rectTransform.Get() ? m_rectTransform.Get() : GetNode();
    const float s = m_elasticMover.Scale();
    node->SetLocalScale({s, s, s});
}

// Dropping the callbacks also releases whatever they captured.
void TweenModeSelectButtonPress::OnDestroy() {
    m_onPointerDown = nullptr;
    m_onPointerExit = nullptr;
}

}  // namespace MyProject
