/*
 * Builds the tween that shrinks a node from full size to nothing, and plays it on the first active
 * widget under a target, with or without a task to await.
 */
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenOneShotSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenScaleOneShot1To0, TweenScaleOneShot1To0);

Platform::Tween TweenScaleOneShot1To0::PlayTween() {
    // From(1.0f) makes a node at another scale jump to full size first. Only the scale changes, so
    // the node is still active at the end.
    Platform::Tween shrink = Platform::DOScale(transform(), 0.0f, kDuration).From(1.0f).SetEase(Platform::Ease::InBack);
    return TweenOneShotSearch::LinkAndReset(shrink, this);
}

namespace TweenScaleOneShot1To0ExtensionMethods {

Platform::Task<> PlayScaleOneShot1To0Async(const Component* target) { return TweenOneShotSearch::PlayAsync<TweenScaleOneShot1To0>(target); }
void PlayScaleOneShot1To0(const Component* target) { TweenOneShotSearch::Play<TweenScaleOneShot1To0>(target); }

}  // namespace TweenScaleOneShot1To0ExtensionMethods

}  // namespace MyProject
