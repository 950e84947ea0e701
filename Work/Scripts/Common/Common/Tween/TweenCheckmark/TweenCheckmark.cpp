/*
 * Shows a checkmark with a scale pop and hides it until then. Showing, hiding and playing first
 * make sure the node's scale has been captured, so they do not depend on Awake having run.
 */
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenCheckmark, TweenCheckmark);

void TweenCheckmark::Initialize() {
    if (m_isInitialize) return;
    m_isInitialize = true;
    m_defaultLocalScale = transform()->LocalScale();
    GetNode()->SetActive(false);
}

void TweenCheckmark::SetActive(bool isActive) {
    // Must precede the activation below: the first Initialize hides the node and would undo a show
    // made before it.
    Initialize();
    GetNode()->SetActive(isActive);
}

void TweenCheckmark::Play() {
    SetActive(true);
    // Aims at the stored scale, not the current one, so a replay during a pop still ends at full
    // size.
    Platform::DOScale(transform(), m_defaultLocalScale, 0.25f)
        .From(glm::vec3(0.0f))
        .SetEase(Platform::Ease::OutBack)
        .SetUpdate(m_isIgnoreTimeScale)
        .SetLink(GetNode());
}

namespace TweenCheckmarkExtensionMethods {

void PlayCheckmarkIn(const Platform::Component* target) { TweenSearch::First<TweenCheckmark>(target, true)->Play(); }

void ReadyCheckmarkIn(const Platform::Component* target) { TweenSearch::First<TweenCheckmark>(target, true)->Ready(); }

void Play(const std::vector<TweenCheckmark*>& list) {
    TweenSearch::Each(list, [](TweenCheckmark* c) { c->Play(); });
}

}  // namespace TweenCheckmarkExtensionMethods

}  // namespace MyProject
