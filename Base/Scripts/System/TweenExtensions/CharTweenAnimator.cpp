/*
 * Makes tweens that move, scale, turn or fade one character of a text. The four DO methods differ
 * just in the getter and setter they pass to CharTween, which builds the tween over the text's
 * character transform. The text is held through a Ref and looked up again at each read and write,
 * so a tween can outlast it.
 */
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Platform/Core/Component.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

namespace {

using Platform::CharacterTransform;
using Platform::TextBase;

// Carries each kind of change as a vec3, so one template serves them all. A text already gone
// gives a default Tween; one that goes later makes the getter return zero and the setter do
// nothing.
template <class Get, class Set>
Platform::Tween CharTween(const Platform::Ref<TextBase>& ref, Platform::Object* target, int index, glm::vec3 end, float duration,
                          Get get, Set set) {
    if (!ref.Get()) return Platform::Tween();
    return Platform::To(
               [ref, index, get] {
                   TextBase* t = ref.Get();
                   return t ? get(t->GetCharacterTransform(index)) : glm::vec3(0.0f);
               },
               [ref, index, set](glm::vec3 v) {
                   TextBase* t = ref.Get();
                   if (!t) return;
                   // The transform is fetched anew at every step and one field of it replaced, so
                   // a fade and a move on the same character can run together without undoing each
                   // other.
                   CharacterTransform c = t->GetCharacterTransform(index);
                   set(c, v);
                   t->SetCharacterTransform(index, c);
               },
               end, duration)
        .SetTarget(target);
}

}  // namespace

CharTweenAnimator::CharTweenAnimator(TextBase* text) : m_text(text) {
    if (text) m_target = text->AsComponent();
}

int CharTweenAnimator::CharacterCount() const {
    TextBase* t = m_text.Get();
    return t ? t->textInfo().characterCount : 0;
}

Platform::Tween CharTweenAnimator::DOOffsetChar(int index, glm::vec3 offset, float duration) const {
    return CharTween(m_text, m_target, index, offset, duration, [](const CharacterTransform& c) { return c.offset; },
                     [](CharacterTransform& c, glm::vec3 v) { c.offset = v; });
}

Platform::Tween CharTweenAnimator::DOScaleChar(int index, float scale, float duration) const {
    // One factor for all three axes: 0.5 becomes the end value (0.5, 0.5, 0.5).
    return CharTween(m_text, m_target, index, glm::vec3(scale), duration, [](const CharacterTransform& c) { return c.scale; },
                     [](CharacterTransform& c, glm::vec3 v) { c.scale = v; });
}

Platform::Tween CharTweenAnimator::DORotateChar(int index, glm::vec3 eulerAngles, float duration) const {
    return CharTween(m_text, m_target, index, eulerAngles, duration, [](const CharacterTransform& c) { return c.rotation; },
                     [](CharacterTransform& c, glm::vec3 v) { c.rotation = v; });
}

Platform::Tween CharTweenAnimator::DOFadeChar(int index, float alpha, float duration) const {
    // The alpha is copied into all three components and read back from x, so red, green and blue
    // keep their values.
    return CharTween(m_text, m_target, index, glm::vec3(alpha), duration, [](const CharacterTransform& c) { return glm::vec3(c.color.a); },
                     [](CharacterTransform& c, glm::vec3 v) { c.color.a = v.x; });
}

}  // namespace MyProject
