/*
 * Builds a linear alpha fade from 0 to 1 for one node and leaves finding the components, playing
 * and awaiting to the shared one-shot helpers. The free functions differ only in whether they take
 * one component or all, and whether they return a task to await.
 */
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenOneShotSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenFadeInOneShot, TweenFadeInOneShot);

Platform::Tween TweenFadeInOneShot::PlayTween() {
    Platform::IColorTarget* target = GetNode()->GetComponent<Platform::SpriteRenderer>();
    // Text is looked up only without a sprite renderer, so a node with both fades the sprite
    // alone.
    if (!target) target = GetNode()->GetComponent<Platform::TextBase>();
    if (!target) return Platform::Tween();
    // The fixed start makes the fade cover the full range whatever the alpha was: about 0.19 s in,
    // half of kDuration, it is at 0.5.
    Platform::Tween fade = Platform::DOFade(target, 1.0f, kDuration).From(0.0f).SetEase(Platform::Ease::Linear);
    return TweenOneShotSearch::LinkAndReset(fade, this);
}

namespace TweenFadeInOneShotExtensionMethods {

void PlayFadeIn(const Component* target) { TweenOneShotSearch::Play<TweenFadeInOneShot>(target); }
Platform::Task<> PlayFadeInAsync(const Component* target) { return TweenOneShotSearch::PlayAsync<TweenFadeInOneShot>(target); }
void PlayFadeInAll(const Component* target) { TweenOneShotSearch::PlayAll<TweenFadeInOneShot>(target); }
Platform::Task<> PlayFadeInAllAsync(const Component* target) { return TweenOneShotSearch::PlayAllAsync<TweenFadeInOneShot>(target); }

}  // namespace TweenFadeInOneShotExtensionMethods

}  // namespace MyProject
