/*
 * Sets z to 0 on enabling and at each fixed update, so a parent's turn can show until the next
 * one.
 */
#include "Base/Scripts/UI/Layout/FixEulerAngleZ0.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(FixEulerAngleZ0, FixEulerAngleZ0);

void FixEulerAngleZ0::Apply() {
    const glm::vec3 e = GetNode()->EulerAngles();
    GetNode()->SetEulerAngles({e.x, e.y, 0.0f});
}

}  // namespace MyProject
