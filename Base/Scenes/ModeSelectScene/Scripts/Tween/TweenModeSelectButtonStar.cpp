/*
 * Turns a star at constant speed without end, clockwise or the other way by m_isReverse, and
 * starts it at a random angle.
 */
#include "Base/Scenes/ModeSelectScene/Scripts/Tween/TweenModeSelectButtonStar.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenModeSelectButtonStarSetting, TweenModeSelectButtonStarSetting);
PLATFORM_REGISTER_COMPONENT(TweenModeSelectButtonStar, TweenModeSelectButtonStar);

void TweenModeSelectButtonStar::Start() {
    Platform::Node* node = GetNode();
    // Without a setting the default of 8 seconds per turn applies.
    const float duration = m_setting ? m_setting->RotateDuration : TweenModeSelectButtonStarSetting().RotateDuration;
    node->SetLocalEulerAngles({0, 0, 0});
    // FastBeyond360 makes the full turn count; by the shortest way, 360 degrees would be no
    // movement.
    m_tween = Platform::DOLocalRotate(node, {0, 0, m_isReverse ? 360.0f : -360.0f}, duration, Platform::RotateMode::FastBeyond360)
                  .SetEase(Platform::Ease::Linear)
                  .SetLoops(-1, Platform::LoopType::Restart)
                  .SetUpdate(true)
                  .SetLink(node);
    // A random value of 0.25 with 8 seconds jumps to second 2, a quarter turn.
    m_tween.Goto(duration * Sorvel::EngineRandom::Value(), true);
}

}  // namespace MyProject
