#pragma once
#include <glm/vec2.hpp>

namespace Platform {
class Collider2D;
}

namespace MyProject {
class WorkArea;
}

// Where a dragged object may go: it never leaves the work area, so it cannot be lost off screen or
// hidden under the header.
namespace MyProject::DragInsideWorkArea {

// The world place nearest to `world` at which the collider's box (or, with none, the centre) lies
// wholly inside the work area.
glm::vec2 Clamp(const WorkArea& workArea, glm::vec2 world, const Platform::Collider2D* collider);

}  // namespace MyProject::DragInsideWorkArea
