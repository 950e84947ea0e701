/*
 * Gives all assigned rings one radius that follows the size of the part.
 */
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"
#include <algorithm>
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"

namespace MyProject::WisdomSelectPart1 {

PLATFORM_REGISTER_COMPONENT(RedCircleLineRenderer, RedCircleLineRenderer);

void RedCircleLineRenderer::Setup(glm::vec2 size) {
    // The longer side decides: a part of 2 by 1 gets 2 * 0.5 + 0.25 = 1.25.
    const float radius = std::max(size.x, size.y) * 0.5f + MARGIN;
    for (const auto& circle : m_circleLineRenderers) {
        if (CircleLineRenderer* ring = circle.Get()) ring->SetRadius(radius);
    }
}

}  // namespace MyProject::WisdomSelectPart1
