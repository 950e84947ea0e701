#include "Work/Scripts/Common/Common/Component/DragComponent/DragInsideWorkArea.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/Camera.h"

namespace MyProject::DragInsideWorkArea {

glm::vec2 Clamp(const WorkArea& workArea, glm::vec2 world, const Platform::Collider2D* collider) {
    const Platform::Camera* camera = Platform::Camera::main();
    if (!camera) return world;
    // Only the box's size matters, so where the collider is now does not.
    const glm::vec2 size = collider ? glm::vec2(collider->bounds().size()) : glm::vec2(0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint({world, 0.0f});
    return WorkAreaExtensionMethods::GetTouchPosition(workArea, {screen.x, screen.y}, size);
}

}  // namespace MyProject::DragInsideWorkArea
