/*
 * Pulses the mark's scale in an endless sequence that starts when the mark is first enabled.
 */
#include "Base/Scenes/ModeSelectScene/Scripts/Tween/TweenNewIcon.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenNewIcon, TweenNewIcon);

void TweenNewIcon::OnEnable() {
    // Enabling again must not add a second pulse on the same scale.
    if (m_sequence.IsActive()) return;
    Platform::Node* node = GetNode();
    node->SetLocalScale({1, 1, 1});
    // The two yoyo loops go from 1 to 1.15 and back in one second, so the outer restart shows no
    // jump.
    m_sequence = Platform::Sequence::Create()
                     .Append(Platform::DOScale(node, m_endValue, m_duration).SetEase(m_ease).SetLoops(2, Platform::LoopType::Yoyo))
                     .SetLoops(-1, Platform::LoopType::Restart)
                     .SetUpdate(true)
                     .SetLink(node);
}

}  // namespace MyProject
