/*
 * Sinks the work area by a set distance and puts it back. Ready and Play both complete the tweens
 * in m_tweenList before they set the position, so a running tween cannot move the area afterwards.
 */
#include "Base/Scripts/Work/Tween/TweenWorkAreaOut.h"
#include "Base/Scripts/Work/Tween/DefaultTransformOf.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenWorkAreaOut, TweenWorkAreaOut);

void TweenWorkAreaOut::Awake() { Defaults(); }

Sorvel::DefaultTransform* TweenWorkAreaOut::Defaults() { return DefaultTransformOf(m_defaultTransform, GetNode()); }

void TweenWorkAreaOut::Ready() {
    m_tweenList.CompleteAll();
    if (auto* defaults = Defaults()) SetPosition(defaults->DefaultPosition());
}

Platform::Tween TweenWorkAreaOut::Play() {
    m_tweenList.CompleteAll();
    glm::vec3 start = position();
    if (auto* defaults = Defaults()) start = defaults->DefaultPosition();
    SetPosition(start);
    // The end value is an offset from the start: from y = 2 the default -15 ends at -13.
    Platform::Tween tween = Platform::DOMoveY(transform(), start.y + m_moveEndValue, m_moveDuration).SetEase(m_moveEase).SetLink(GetNode());
    m_tweenList.Add(tween);
    return tween;
}

}  // namespace MyProject
