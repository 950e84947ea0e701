/*
 * Measures the area's sprite anew on every call, directly or through a getter, so a picture that
 * moves or changes size keeps its touch rectangle in step.
 */
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PaintDrawArea, PaintDrawArea);
PLATFORM_REGISTER_COMPONENT(BackgroundTemplate, BackgroundTemplate);

Platform::Rect PaintDrawArea::GetArea() const {
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    if (!renderer) throw Platform::NullReferenceException("PaintDrawArea has no sprite renderer");
    const glm::vec3 position = renderer->GetNode()->Position();
    const glm::vec3 size = renderer->bounds().size();
    // A picture of 4 by 3 gives 5.125 by 4.125 about the same centre, 0.5625 more on each side.
    return {position.x, position.y, size.x + AREA_MARGIN, size.y + AREA_MARGIN};
}

std::function<Platform::Rect()> PaintDrawArea::AreaGetter(PaintDrawArea* area) {
    // Captures a Ref instead of the raw pointer, because the getter may outlive the area.
    return [area = Platform::Ref<PaintDrawArea>(area)] { return area ? area->GetArea() : Platform::Rect{}; };
}

}  // namespace MyProject
