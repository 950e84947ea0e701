/*
 * Scales single characters from 0 to 1 with an ease that overshoots full size before settling. The
 * free functions find the component below a given one and pass the call on. Pops are neither
 * recorded nor completed by a later call, so several can run at once.
 */
#include "Base/Scripts/UI/CharTween/CharTweenScale.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharTweenScale, CharTweenScale);

void CharTweenScale::Play(const CharTweenAnimator* animator, int charIndex) {
    // Declared outside the if so that the animator made there still lives when the tween is
    // created from it below.
    std::optional<CharTweenAnimator> own;
    if (!animator) {
        own.emplace(GetNode()->GetComponent<Platform::TextBase>());
        animator = &*own;
    }
    // With an animator that is not valid, nothing plays and no tween is made.
    if (!animator->IsValid()) return;
    Platform::Tween tween = animator->DOScaleChar(charIndex, END_VALUE, DURATION).From(0.0f, true).SetEase(EASE).SetUpdate(IsIgnoreTimeScale());
    TweenAddToExtensionMethods::AddTo(tween, this).Forget();
}

// Each character gets a tween of its own, and all are started in the same call, without a stagger.
void CharTweenScale::Play(const CharTweenAnimator* animator, const std::vector<int>& charIndexes) {
    for (int index : charIndexes) Play(animator, index);
}

namespace CharTweenScaleExtensionMethods {

namespace {
CharTweenScale* Find(const Platform::Component* component) {
    if (Platform::IsNull(component)) return nullptr;
    return component->GetNode()->GetComponentInChildren<CharTweenScale>();
}
}  // namespace

void PlayCharTweenScale(const Platform::Component* component, const CharTweenAnimator* animator, int charIndex) {
    if (auto* s = Find(component)) s->Play(animator, charIndex);
}

void PlayCharTweenScale(const Platform::Component* component, const CharTweenAnimator* animator, const std::vector<int>& charIndexes) {
    if (auto* s = Find(component)) s->Play(animator, charIndexes);
}

// A false condition returns before the component is even looked up.
void PlayCharTweenScaleIf(const Platform::Component* component, bool condition, const CharTweenAnimator* animator, int charIndex) {
    if (condition) PlayCharTweenScale(component, animator, charIndex);
}

}  // namespace CharTweenScaleExtensionMethods

}  // namespace MyProject
