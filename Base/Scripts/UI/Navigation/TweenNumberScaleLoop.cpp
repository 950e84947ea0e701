/*
 * Pulses its node between scale 1 and m_endValue in an endless yoyo tween, with one gentle and one
 * immediate way to end it.
 */
#include "Base/Scripts/UI/Navigation/TweenNumberScaleLoop.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Base/Scripts/UI/TweenExtensions/TweenLoopStop.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenNumberScaleLoop, TweenNumberScaleLoop);

void TweenNumberScaleLoop::Setup(bool isPlay) {
    // Clears any earlier pulse first, so Setup(true) can be repeated and Setup(false) simply
    // stops.
    Stop2();
    if (!isPlay) return;
    Platform::Node* node = GetNode();
    node->SetLocalScale({1, 1, 1});
    // With the defaults, 0.5 s up to 1.1 and 0.5 s back.
    m_tween = Platform::DOScale(node, m_endValue, m_duration)
                  .SetEase(Platform::Ease::OutCubic)
                  .SetLoops(-1, Platform::LoopType::Yoyo)
                  .SetLink(node)
                  .SetUpdate(true);
}

void TweenNumberScaleLoop::Stop() { TweenLoopStop::AfterStep(m_tween, this); }

void TweenNumberScaleLoop::Stop2() {
    if (m_tween.IsActive()) m_tween.Kill();
    m_tween = {};
    GetNode()->SetLocalScale({1, 1, 1});
}

}  // namespace MyProject
