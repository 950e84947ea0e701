#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tween/Tween.h"

namespace Platform {
class UILineRenderer;
}

namespace MyProject::TweenUILineRendererExtensionMethods {

// Reveals the line point by point: a float tween from 0 to the point count over duration; at value x
// the line shows the first trunc(x) points. Ease and other settings are the caller's.
Platform::Tween DOPoints(Platform::UILineRenderer* self, std::vector<glm::vec2> points, float duration);

}  // namespace MyProject::TweenUILineRendererExtensionMethods
