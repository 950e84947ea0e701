#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Tween/Tween.h"

namespace Platform {
class LineRenderer;
}

// Draws a line point by point: the point count follows a float tween from 0 to the number of points.
namespace MyProject::TweenLineRendererExtensionMethods {

// The points are read at every update, not copied: they must outlive the tween.
Platform::Tween DOPositionCount(Platform::LineRenderer* lineRenderer, const std::vector<glm::vec3>& points, float duration);

}  // namespace MyProject::TweenLineRendererExtensionMethods
