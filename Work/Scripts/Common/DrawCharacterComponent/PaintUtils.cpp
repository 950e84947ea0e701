/*
 * Places a screen point within the paint area by projecting two corners of its bounds to the
 * screen.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/PaintUtils.h"

#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

glm::vec2 PaintUtils::ScreenPointToScreenPoint01(const Platform::Camera* camera, const Platform::SpriteRenderer* paintArea,
                                                 glm::vec2 screenPoint) {
    if (!camera || !paintArea) return {0.0f, 0.0f};
    const Platform::Bounds bounds = paintArea->bounds();
    const glm::vec3 min = camera->WorldToScreenPoint(bounds.min());
    const glm::vec3 max = camera->WorldToScreenPoint(bounds.max());
    // With corners at x 100 and 500, a point at 300 gives 0.5 and one at 600 gives 1.25.
    return {InverseLerp(min.x, max.x, screenPoint.x), InverseLerp(min.y, max.y, screenPoint.y)};
}

}  // namespace MyProject
