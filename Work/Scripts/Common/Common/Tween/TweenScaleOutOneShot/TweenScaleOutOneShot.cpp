/*
 * Shrinks a node to nothing from its present scale and plays that on the first active widget under
 * a target.
 */
#include "Work/Scripts/Common/Common/Tween/TweenScaleOutOneShot/TweenScaleOutOneShot.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenOneShotSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenScaleOutOneShot, TweenScaleOutOneShot);

Platform::Tween TweenScaleOutOneShot::PlayTween() {
    // Without a From the tween starts where the node is. The time is fixed, so a node at 0.5 also
    // takes 0.5 s and shrinks at half the pace of one at 1.
    Platform::Tween shrink = Platform::DOScale(transform(), 0.0f, kDuration).SetEase(Platform::Ease::InBack);
    return TweenOneShotSearch::LinkAndReset(shrink, this);
}

namespace TweenScaleOutOneShotExtensionMethods {
void PlayScaleOut(const Component* target) { TweenOneShotSearch::Play<TweenScaleOutOneShot>(target); }
Platform::Task<> PlayScaleOutAsync(const Component* target) { return TweenOneShotSearch::PlayAsync<TweenScaleOutOneShot>(target); }
}  // namespace TweenScaleOutOneShotExtensionMethods

}  // namespace MyProject
