/*
 * Slides the shadow to a local offset, keeping its z.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadowBase.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

void DragShadowBase::MoveTo(float x, float y) {
    // Otherwise Show and a quick Hide would run two slides at once.
    m_tween.Kill();
    const float z = localPosition().z;
    m_tween = Platform::DOLocalMove(transform(), {x, y, z}, DURATION).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());
}

}  // namespace MyProject
