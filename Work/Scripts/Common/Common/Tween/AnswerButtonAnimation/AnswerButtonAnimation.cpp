/*
 * Keeps two flags, pressed and correct, and lets Refresh derive the button's whole look from them:
 * the child's position and the renderer's sprite. Pointer events change the first flag,
 * PlayAnswerButtonAnimation sets the second.
 */
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimationSetting.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AnswerButtonAnimation, AnswerButtonAnimation);

// Stores the parts without a Refresh, so the look follows at the next change of a flag.
void AnswerButtonAnimation::SetParts(Platform::SpriteRenderer* spriteRenderer, Platform::Node* child, AnswerButtonAnimationSetting* setting) {
    m_spriteRenderer = spriteRenderer;
    m_child = child;
    m_setting = setting;
}

void AnswerButtonAnimation::SetIsCorrect(bool isCorrect) {
    m_isCorrect = isCorrect;
    Refresh();
}

void AnswerButtonAnimation::SetIsDown(bool isDown) {
    // Up and exit may both follow one press; the second changes nothing and ends here.
    if (m_isDown == isDown) return;
    m_isDown = isDown;
    Refresh();
}

void AnswerButtonAnimation::Refresh() {
    auto* setting = m_setting.Get();
    if (auto* child = m_child.Get()) {
        // Taken before the first move, and each offset starts from it rather than from the current
        // position, so presses don't add up: with a distance of 0.24, y = 1 sinks to 0.76 and
        // returns to 1.
        if (!m_defaultLocalPosition) m_defaultLocalPosition = child->LocalPosition();
        const float sink = m_isDown && setting ? setting->Distance() : 0.0f;
        child->SetLocalPosition(*m_defaultLocalPosition - glm::vec3(0.0f, sink, 0.0f));
    }
    if (auto* renderer = m_spriteRenderer.Get(); renderer && setting) renderer->SetSprite(setting->GetSprite(m_isDown, m_isCorrect));
}

void AnswerButtonAnimation::OnPointerDown(Platform::PointerEventData&) { SetIsDown(true); }
void AnswerButtonAnimation::OnPointerUp(Platform::PointerEventData&) { SetIsDown(false); }
void AnswerButtonAnimation::OnPointerExit(Platform::PointerEventData&) { SetIsDown(false); }

namespace AnswerButtonAnimationExtensionMethods {

void PlayAnswerButtonAnimation(const Platform::Component* component) {
    TweenSearch::First<AnswerButtonAnimation>(component, false)->SetIsCorrect(true);
}

}  // namespace AnswerButtonAnimationExtensionMethods

}  // namespace MyProject
