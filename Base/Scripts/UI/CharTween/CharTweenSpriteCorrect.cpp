/*
 * Plays a vertical bounce or a sideways rocking on one character, through the animator the caller
 * hands in. Both first complete what the tween list holds, so a quick second answer does not start
 * from a half-moved character. Both ignore the time scale and are linked to this node, so feedback
 * still plays while game time is stopped.
 */
#include "Base/Scripts/UI/CharTween/CharTweenSpriteCorrect.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharTweenSpriteCorrect, CharTweenSpriteCorrect);

void CharTweenSpriteCorrect::PlayCorrect(const CharTweenAnimator& animator, int charIndex) {
    Stop();
    const auto& s = m_correctSetting;
    // A yoyo ends where it began only after an even number of loops; with an odd MoveLoops the
    // character would stay at MoveEndValue.
    Platform::Tween bounce = animator.DOOffsetChar(charIndex, glm::vec3(0, s.MoveEndValue, 0), s.MoveDuration)
                                 .SetEase(s.MoveEase)
                                 .SetLoops(s.MoveLoops, Platform::LoopType::Yoyo)
                                 .SetUpdate(true)
                                 .SetLink(GetNode());
    m_tweenList.Add(bounce);
}

void CharTweenSpriteCorrect::PlayIncorrect(const CharTweenAnimator& animator, int charIndex) {
    Stop();
    const auto& s = m_incorrectSetting;
    Platform::Sequence sequence = Platform::Sequence::Create().SetUpdate(true).SetLink(GetNode());
    m_tweenList.Add(sequence);
    // Four swings, alternating sides and each returning to upright: an angle of 10 gives -10, 10,
    // -10, 10. Each swing has two legs of RotationDuration, so 0.05 makes 0.4 seconds in all.
    for (int i = 0; i < 4; ++i) {
        float angle = i % 2 == 0 ? -s.RotationEndValue : s.RotationEndValue;
        sequence.Append(animator.DORotateChar(charIndex, glm::vec3(0, 0, angle), s.RotationDuration)
                            .SetEase(s.RotationEase)
                            .SetLoops(2, Platform::LoopType::Yoyo));
    }
}

void CharTweenSpriteCorrect::PlayAnswer(const CharTweenAnimator& animator, int charIndex, bool isCorrect) {
    if (isCorrect) PlayCorrect(animator, charIndex);
    else PlayIncorrect(animator, charIndex);
}

namespace CharTweenSpriteCorrectExtensionMethods {

// A null component, or one with no such feedback below it, plays nothing.
void PlayCharTweenSpriteCorrectIncorrect(const Platform::Component* component, const CharTweenAnimator& animator, int charIndex,
                                         bool isCorrect) {
    if (Platform::IsNull(component)) return;
    if (auto* c = component->GetNode()->GetComponentInChildren<CharTweenSpriteCorrect>(true)) c->PlayAnswer(animator, charIndex, isCorrect);
}

}  // namespace CharTweenSpriteCorrectExtensionMethods

}  // namespace MyProject
