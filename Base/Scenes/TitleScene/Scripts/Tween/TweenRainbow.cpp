/*
 * Grows a node from nothing to full size by a tween on its x and y scale, or puts it there at
 * once; z keeps its value. Either way the node is first hidden once and a running tween killed, so
 * the latest call decides the scale.
 */
#include "Base/Scenes/TitleScene/Scripts/Tween/TweenRainbow.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenRainbow, TweenRainbow);

void TweenRainbow::Initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    const glm::vec3 scale = GetNode()->LocalScale();
    GetNode()->SetLocalScale({0.0f, 0.0f, scale.z});
}

void TweenRainbow::Complete() {
    // Hiding has to come first: if it ran later, on waking, it would shrink the finished rainbow
    // back to zero.
    Initialize();
    m_tween.Kill();
    const glm::vec3 scale = GetNode()->LocalScale();
    GetNode()->SetLocalScale({1.0f, 1.0f, scale.z});
}

void TweenRainbow::Play(bool isDelay) {
    Initialize();
    m_tween.Kill();
    const glm::vec3 scale = GetNode()->LocalScale();
    GetNode()->SetLocalScale({0.0f, 0.0f, scale.z});
    m_tween = Platform::DOScale(GetNode(), glm::vec3(1.0f, 1.0f, scale.z), m_duration)
                  .SetEase(m_ease)
                  .SetDelay(isDelay ? m_delay : 0.0f)
                  .SetUpdate(true)
                  .SetLink(GetNode());
}

}  // namespace MyProject
