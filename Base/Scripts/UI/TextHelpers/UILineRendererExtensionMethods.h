#pragma once
#include <vector>
#include <glm/vec2.hpp>

namespace Platform {
class UILineRenderer;
}

namespace MyProject::UILineRendererExtensionMethods {
// Every line gets the same points, in list order.
void SetPoints(const std::vector<Platform::UILineRenderer*>& lines, const std::vector<glm::vec2>& points);
}  // namespace MyProject::UILineRendererExtensionMethods
