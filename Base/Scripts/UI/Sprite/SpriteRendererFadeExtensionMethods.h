#pragma once
#include <vector>
#include "Platform/Tween/Sequence.h"

namespace Platform {
class SpriteRenderer;
}

namespace MyProject {

namespace SpriteRendererFadeExtensionMethods {
// Every renderer's alpha to endValue together, in one sequence.
Platform::Sequence DOFade(const std::vector<Platform::SpriteRenderer*>& renderers, float endValue, float duration);
}  // namespace SpriteRendererFadeExtensionMethods

}  // namespace MyProject
