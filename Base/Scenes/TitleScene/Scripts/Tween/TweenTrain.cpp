/*
 * Bobs a rect up and down without end, by a looping tween linked to the node.
 */
#include "Base/Scenes/TitleScene/Scripts/Tween/TweenTrain.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenTrain, TweenTrain);

void TweenTrain::Play() {
    auto* rect = m_rectTransform.Get();
    if (!rect) return;
    m_tween.Kill();
    // The end value is relative: from y 100 the default 8 swings the train between 100 and 108.
    m_tween = Platform::DOAnchorPosY(rect, m_moveEndValue, m_moveDuration)
                  .SetRelative()
                  .SetEase(m_moveEase)
                  .SetLoops(-1, Platform::LoopType::Yoyo)
                  .SetLink(GetNode());
}

}  // namespace MyProject
