/*
 * Builds the pop-in tween for a node's scale and offers calls that play it on the first active
 * widget under a target. PlayTween is the shared entry point, and the calls reach it through
 * TweenOneShotSearch.
 */
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenOneShotSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenScaleOneShot0To1, TweenScaleOneShot0To1);

Platform::Tween TweenScaleOneShot0To1::PlayTween() {
    // Both ends are fixed: the node starts at 0 and lands on 1 whatever scale it was authored
    // with, so a node meant to rest at 0.8 would end at 1.
    Platform::Tween pop = Platform::DOScale(transform(), 1.0f, m_setting.Duration())
                              .From(0.0f)
                              .SetEase(Platform::Ease::OutBack)
                              .SetUpdate(m_isIgnoreTimeScale);
    return TweenOneShotSearch::LinkAndReset(pop, this);
}

namespace TweenScaleOneShot0To1ExtensionMethods {

void PlayScaleOneShot0To1(const Component* target) { TweenOneShotSearch::Play<TweenScaleOneShot0To1>(target); }
Platform::Task<> PlayScaleOneShot0To1Async(const Component* target) { return TweenOneShotSearch::PlayAsync<TweenScaleOneShot0To1>(target); }

}  // namespace TweenScaleOneShot0To1ExtensionMethods

}  // namespace MyProject
