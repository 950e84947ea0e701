/*
 * Shrinks its node to nothing at once and returns the delayed tween that grows it to scale 1; by
 * default full size comes 0.2 + 0.3 = 0.5 s after the call.
 */
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenScaleInPlayer, TweenScaleInPlayer);

Platform::Tween TweenScaleInPlayer::Play() {
    Platform::Node* node = GetNode();
    node->SetLocalScale({0, 0, 0});
    return Platform::DOScale(node, 1.0f, m_setting.Duration())
        .SetDelay(m_setting.Delay())
        .SetEase(m_setting.Ease())
        .SetLink(node);
}

}  // namespace MyProject
