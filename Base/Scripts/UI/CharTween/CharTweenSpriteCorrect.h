#pragma once
#include "Base/Scripts/UI/CharTween/TweenSpriteCorrectSetting.h"
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

class CharTweenAnimator;

// Answer feedback on one character: a bounce when right, a head-shake when wrong. One at a time.
class CharTweenSpriteCorrect final : public Sorvel::CacheableBehaviour {
public:
    void Stop() { m_tweenList.CompleteAll(); }
    // The animator is required.
    void PlayCorrect(const CharTweenAnimator& animator, int charIndex);
    void PlayIncorrect(const CharTweenAnimator& animator, int charIndex);
    void PlayAnswer(const CharTweenAnimator& animator, int charIndex, bool isCorrect);

    TweenSpriteCorrectSetting& CorrectSetting() { return m_correctSetting; }
    TweenSpriteIncorrectSetting& IncorrectSetting() { return m_incorrectSetting; }

private:
    TweenSpriteCorrectSetting m_correctSetting;
    TweenSpriteIncorrectSetting m_incorrectSetting;
    TweenList m_tweenList;
    PLATFORM_FIELDS(CharTweenSpriteCorrect, m_correctSetting, m_incorrectSetting)
};

namespace CharTweenSpriteCorrectExtensionMethods {
// Searches inactive children too.
void PlayCharTweenSpriteCorrectIncorrect(const Platform::Component* component, const CharTweenAnimator& animator, int charIndex,
                                         bool isCorrect);
}  // namespace CharTweenSpriteCorrectExtensionMethods

}  // namespace MyProject
