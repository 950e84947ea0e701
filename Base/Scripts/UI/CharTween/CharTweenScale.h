#pragma once
#include <optional>
#include <vector>
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

// Pops single characters of a text in, from nothing to full size.
class CharTweenScale : public Sorvel::CacheableBehaviour {
public:
    static constexpr float END_VALUE = 1.0f;
    static constexpr float DURATION = 0.25f;
    static constexpr Platform::Ease EASE = Platform::Ease::OutBack;

    // Without an animator, each call makes its own over the text on this node.
    void Play(const CharTweenAnimator* animator, int charIndex);
    void Play(const CharTweenAnimator* animator, const std::vector<int>& charIndexes);

protected:
    // Whether a pop runs on unscaled time.
    virtual bool IsIgnoreTimeScale() const { return true; }
};

namespace CharTweenScaleExtensionMethods {
void PlayCharTweenScale(const Platform::Component* component, const CharTweenAnimator* animator, int charIndex);
void PlayCharTweenScale(const Platform::Component* component, const CharTweenAnimator* animator, const std::vector<int>& charIndexes);
void PlayCharTweenScaleIf(const Platform::Component* component, bool condition, const CharTweenAnimator* animator, int charIndex);
}  // namespace CharTweenScaleExtensionMethods

}  // namespace MyProject
