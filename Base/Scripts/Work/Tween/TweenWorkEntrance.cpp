/*
 * Builds the short entrance tweens of the background, the header parts and the work area. Each
 * PlayCore returns its tween to the caller, or an empty one when the node it should move is not
 * there. The header parts land on a remembered position, the other two on 0.
 */
#include "Base/Scripts/Work/Tween/TweenWorkEntrance.h"
#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenBackgroundIn, TweenBackgroundIn);
PLATFORM_REGISTER_COMPONENT(TweenHeaderSideIn, TweenHeaderSideIn);
PLATFORM_REGISTER_COMPONENT(TweenHeaderCenterIn, TweenHeaderCenterIn);
PLATFORM_REGISTER_COMPONENT(TweenWorkAreaIn, TweenWorkAreaIn);

Platform::Tween TweenBackgroundIn::PlayCore() {
    auto* back = m_back.Get();
    if (!back) return {};
    return Platform::DOAnchorPosY(back, 0.0f, DURATION).From(m_from).SetEase(EASE);
}

void TweenHeaderInBase::Awake() {
    if (!m_defaultAnchorPos) {
        if (auto* rect = RectTransform()) m_defaultAnchorPos = rect->anchoredPosition();
    }
}

Platform::Tween TweenHeaderInBase::PlayCore() {
    auto* rect = RectTransform();
    if (!rect) return {};
    // Covers a play that comes before Awake has stored the place. Once stored it is not read
    // again, so a replay in mid-flight still lands correctly.
    if (!m_defaultAnchorPos) m_defaultAnchorPos = rect->anchoredPosition();
    const glm::vec2 to = *m_defaultAnchorPos;
    // A part resting at y = -40 starts at 160 and drops to -40.
    return Platform::DOAnchorPos(rect, to, DURATION).From(glm::vec2(to.x, to.y + DISTANCE)).SetEase(EASE);
}

void TweenWorkAreaIn::SetWorkAreaNode(WorkAreaComponent* workArea) { m_workArea = workArea; }

Platform::Tween TweenWorkAreaIn::PlayCore() {
    auto* workArea = m_workArea.Get();
    if (!workArea) return {};
    return Platform::DOMoveY(workArea->GetNode(), 0.0f, DURATION).From(FROM).SetEase(EASE);
}

}  // namespace MyProject
