/*
 * Joins one fade tween per renderer into a new sequence, so they run side by side over the same
 * duration; an empty list returns a sequence with nothing joined.
 */
#include "Base/Scripts/UI/Sprite/SpriteRendererFadeExtensionMethods.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

namespace SpriteRendererFadeExtensionMethods {
Platform::Sequence DOFade(const std::vector<Platform::SpriteRenderer*>& renderers, float endValue, float duration) {
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (auto* r : renderers) sequence.Join(Platform::DOFade(r, endValue, duration));
    return sequence;
}
}  // namespace SpriteRendererFadeExtensionMethods

}  // namespace MyProject
