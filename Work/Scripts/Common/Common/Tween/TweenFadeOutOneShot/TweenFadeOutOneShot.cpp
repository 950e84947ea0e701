/*
 * Builds a linear fade to alpha 0 for the first drawable kind found on a node and passes it to the
 * shared one-shot helpers, which search, play and await. One node yields one fade, so further
 * drawables on it keep their alpha.
 */
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenOneShotSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenFadeOutOneShot, TweenFadeOutOneShot);

Platform::Tween TweenFadeOutOneShot::PlayTween() {
    Platform::Node* node = GetNode();
    Platform::Tween fade;
    Platform::IColorTarget* drawable = node->GetComponent<Platform::SpriteRenderer>();
    if (!drawable) drawable = node->GetComponent<Platform::TextBase>();
    if (!drawable) drawable = node->GetComponent<Platform::MeshRenderer>();
    // These three kinds share IColorTarget and so one fade call; lines and tile maps need their
    // own DOFade overloads.
    if (drawable) {
        fade = Platform::DOFade(drawable, 0.0f, kDuration);
        // At a current alpha of 0.4 the fade runs from 1 to 0 by default, or from 0.4 to 0 with
        // the flag set. The flag is not consulted in the line and tile map branches.
        if (!m_isFromCurrent) fade.From(1.0f);
    } else if (auto* line = node->GetComponent<Platform::LineRenderer>()) {
        fade = Sorvel::LineRendererExtensionMethods::DOFade(line, 0.0f, kDuration);
    } else if (auto* tilemap = node->GetComponent<Platform::Tilemap>()) {
        fade = Platform::DOFade(tilemap, 0.0f, kDuration);
    } else {
        return Platform::Tween();
    }
    // Set after the branches so that whichever fade was built gets the same ease.
    fade.SetEase(Platform::Ease::Linear);
    return TweenOneShotSearch::LinkAndReset(fade, this);
}

namespace TweenFadeOutOneShotExtensionMethods {

void PlayFadeOut(const Component* target) { TweenOneShotSearch::Play<TweenFadeOutOneShot>(target); }
Platform::Task<> PlayFadeOutAsync(const Component* target) { return TweenOneShotSearch::PlayAsync<TweenFadeOutOneShot>(target); }
void PlayFadeOutAll(const Component* target) { TweenOneShotSearch::PlayAll<TweenFadeOutOneShot>(target); }

void Play(const std::vector<TweenFadeOutOneShot*>& list) {
    // Plays exactly the listed components, with no search below them.
    TweenSearch::Each(list, [](TweenFadeOutOneShot* c) { ITweenOneShotExtensionMethods::Play(c); });
}

}  // namespace TweenFadeOutOneShotExtensionMethods

}  // namespace MyProject
