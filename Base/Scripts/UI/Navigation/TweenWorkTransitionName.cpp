/*
 * Builds one sequence holding a hop for each character of the text, then waits for it to end.
 */
#include "Base/Scripts/UI/Navigation/TweenWorkTransitionName.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenResetHandler.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenWorkTransitionName, TweenWorkTransitionName);

Platform::Task<void> TweenWorkTransitionName::PlayAsync(float duration) {
    CharTweenAnimator animator(m_text.Get());
    auto sequence = Platform::Sequence::Create();
    // With no valid animator the count is 0 and the loop is skipped, so nothing is divided by
    // zero.
    const int count = animator.IsValid() ? animator.CharacterCount() : 0;
    for (int i = 0; i < count; ++i) {
        // Four characters over 1 s start at 0, 0.25, 0.5 and 0.75 s; each hop takes 2 x 0.25 s, so
        // the last ends at 1.25 s.
        sequence.Insert(duration / static_cast<float>(count) * static_cast<float>(i),
                        animator.DOOffsetChar(i, {0.0f, END_VALUE, 0.0f}, DURATION).SetLoops(2, Platform::LoopType::Yoyo).SetEase(EASE));
    }
    TweenResetHandlerExtensionMethods::Register(sequence, this);
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

}  // namespace MyProject
